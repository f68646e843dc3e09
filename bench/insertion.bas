REM Insertion sort of an integer array, in a PROC.
N%=12000
DIM A%(N%)
S%=11
FOR I%=1 TO N%
  S%=(S%*75+74) MOD 65537
  A%(I%)=S%
NEXT
PROCinsertion(N%)
C%=0
FOR I%=1 TO N%
  C%=(C%*31+A%(I%)) AND &FFFFFF
NEXT
PRINT C%
END
DEF PROCinsertion(n%)
LOCAL i%,j%,v%
FOR i%=2 TO n%
  v%=A%(i%)
  j%=i%-1
  WHILE j%>0 AND A%(j%)>v%
    A%(j%+1)=A%(j%)
    j%=j%-1
  ENDWHILE
  A%(j%+1)=v%
NEXT
ENDPROC
