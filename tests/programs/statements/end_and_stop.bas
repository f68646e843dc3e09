10 PRINT "one"
20 IF A%=0 THEN PROCstop
30 END
40 DEF PROCstop
50 ON ERROR PRINT "trapped":END
60 STOP
70 ENDPROC
80 REM expect: one
90 REM expect: STOP at line 60 in PROCstop
91 REM expect: PROC/FN call trace:
92 REM expect error:   PROCstop was called from line 20
