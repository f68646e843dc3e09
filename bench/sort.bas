REM Array sort: insertion sort of pseudo-random integers.
N%=4000
DIM A%(N%)
X%=12345
FOR I%=1 TO N%
  X%=(X%*1103+12345) AND &FFFF
  A%(I%)=X%
NEXT
FOR I%=2 TO N%
  V%=A%(I%)
  J%=I%-1
  WHILE J%>0 AND A%(J%)>V%
    A%(J%+1)=A%(J%)
    J%=J%-1
  ENDWHILE
  A%(J%+1)=V%
NEXT
PRINT A%(1),A%(N%)
