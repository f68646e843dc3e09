REM Quicksort of an integer array by a recursive PROC with SWAP.
N%=50000
DIM A%(N%)
C%=0
FOR R%=1 TO 24
  S%=R%
  FOR I%=1 TO N%
    S%=(S%*75+74) MOD 65537
    A%(I%)=S%
  NEXT
  PROCsort(1,N%)
  FOR I%=1 TO N% STEP 97
    C%=(C%*31+A%(I%)) AND &FFFFFF
  NEXT
NEXT
PRINT C%
END
DEF PROCsort(l%,r%)
LOCAL i%,j%,p%
i%=l%
j%=r%
p%=A%((l%+r%) DIV 2)
REPEAT
  WHILE A%(i%)<p%
    i%=i%+1
  ENDWHILE
  WHILE A%(j%)>p%
    j%=j%-1
  ENDWHILE
  IF i%<=j% THEN SWAP A%(i%),A%(j%): i%=i%+1: j%=j%-1
UNTIL i%>j%
IF l%<j% THEN PROCsort(l%,j%)
IF i%<r% THEN PROCsort(i%,r%)
ENDPROC
