REM Eight queens: count every solution by backtracking, print the first
DIM C%(8)
N%=0:F$=""
PROCplace(1)
PRINT "Solutions: ";N%
PRINT "First: ";F$
END
DEF PROCplace(R%)
LOCAL I%
IF R%>8 THEN PROCfound:ENDPROC
FOR I%=1 TO 8
  IF FNsafe(R%,I%) THEN C%(R%)=I%:PROCplace(R%+1)
NEXT
ENDPROC
DEF FNsafe(R%,I%)
LOCAL K%
FOR K%=1 TO R%-1
  IF C%(K%)=I% OR ABS(C%(K%)-I%)=R%-K% THEN =FALSE
NEXT
=TRUE
DEF PROCfound
LOCAL K%
N%+=1
IF N%=1 THEN FOR K%=1 TO 8:F$=F$+STR$(C%(K%)):NEXT
ENDPROC
REM expect: Solutions: 92
REM expect: First: 15863724
