REM Takeuchi's function: a recursive FN of three parameters.
T%=0
FOR I%=1 TO 12
  T%=T%+FNtak(24,16,8)
NEXT
PRINT T%
END
DEF FNtak(x%,y%,z%)
IF y%>=x% THEN =z%
=FNtak(FNtak(x%-1,y%,z%),FNtak(y%-1,z%,x%),FNtak(z%-1,x%,y%))
