10 REM ON ERROR OFF takes the handler away, not the context: an ON ERROR LOCAL set after it
20 REM inside a PROC or an FN still traps there and carries on from the handler.
30 ON ERROR OFF
40 PROCtrap(0):PRINT "back"
50 PRINT FNtrap(0)
60 END
70 DEF PROCtrap(A%)
80 ON ERROR LOCAL PRINT "PROC: ";REPORT$:ENDPROC
90 PRINT 100 DIV A%
100 ENDPROC
110 DEF FNtrap(A%)
120 ON ERROR OFF
130 ON ERROR LOCAL PRINT "FN: ";REPORT$:=-1
140 =100 DIV A%
150 REM expect: PROC: Division by zero
160 REM expect: back
170 REM expect: FN: Division by zero
180 REM expect:         -1
