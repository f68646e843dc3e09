10 PRINT "start"
20 DEF:PRINT "bare def"
30 REM expect: start
40 REM expect: bare def
50 DEF PROCx
60 PRINT "never"
70 ENDPROC
80 REM expect error: Program execution has run into a PROC or FN at line 50
