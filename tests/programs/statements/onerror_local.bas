10 REM ON ERROR LOCAL in a function: the error is handled inside it and the caller carries on
20 ON ERROR PRINT "global ";REPORT$:END
30 PRINT FNsafe(0) :REM expect: local Division by zero
40 REM expect:         -1
50 ERROR 9,"outer"
60 REM expect: global outer
70 DEF FNsafe(x)
80 LOCAL ERROR:ON ERROR LOCAL PRINT "local ";REPORT$:=-1
90 =1/x
