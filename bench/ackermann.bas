REM Ackermann's function: deep recursion through an FN of two parameters.
T%=0
FOR I%=1 TO 50
  T%=T%+FNack(3,7)
NEXT
PRINT T%
END
DEF FNack(m%,n%)
IF m%=0 THEN =n%+1
IF n%=0 THEN =FNack(m%-1,1)
=FNack(m%-1,FNack(m%,n%-1))
