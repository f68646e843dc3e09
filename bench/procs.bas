REM Procedure calls with parameters and LOCAL variables.
T%=0
FOR I%=1 TO 3000000
  PROCadd(I%,3)
NEXT
PRINT T%
END
DEF PROCadd(A%,B%)
LOCAL C%,D%
C%=A% MOD 7
D%=C%*B%
T%=T%+D%
ENDPROC
