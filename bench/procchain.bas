REM PROCs calling PROCs, with two to four parameters and LOCAL variables.
T%=0
FOR I%=1 TO 8000000
  PROCouter(I%,3)
NEXT
PRINT T%
END
DEF PROCouter(x%,y%)
LOCAL s%
s%=x%+y%
PROCmiddle(s%,x%,y%)
ENDPROC
DEF PROCmiddle(p%,q%,r%)
LOCAL a%,b%
a%=p% AND 255
b%=q%-r%
PROCinner(a%,b%,p%,1)
ENDPROC
DEF PROCinner(a%,b%,c%,d%)
T%=(T%+a%+b%-c%+d%) AND &FFFFF
ENDPROC
