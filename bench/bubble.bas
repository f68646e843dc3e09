REM Bubble sort of an integer array, in a PROC.
N%=7500
DIM A%(N%)
S%=7
FOR I%=1 TO N%
  S%=(S%*75+74) MOD 65537
  A%(I%)=S%
NEXT
PROCbubble(N%)
C%=0
FOR I%=1 TO N%
  C%=(C%*31+A%(I%)) AND &FFFFFF
NEXT
PRINT C%
END
DEF PROCbubble(n%)
LOCAL i%,j%
FOR i%=n% TO 2 STEP -1
  FOR j%=1 TO i%-1
    IF A%(j%)>A%(j%+1) THEN SWAP A%(j%),A%(j%+1)
  NEXT
NEXT
ENDPROC
