10 REM The handler is the rest of the ON ERROR line, a mid-line ELSE included, run only when an
20 REM error is trapped; ON ERROR inside IF and inside a PROC; handlers chained by GOTO
30 ON ERROR IF ERR=18 THEN PRINT "div ";ERL:GOTO 50 ELSE PRINT "other ";ERR;" ";ERL:GOTO 60
40 PRINT "set":X=1/0                  :REM expect: set
45 REM expect: div 40
50 Y=SQR(-1)                          :REM expect: other 21 50
60 IF TRUE THEN ON ERROR PRINT "from if ";REPORT$:GOTO 80
70 ERROR 42,"forty-two"               :REM expect: from if forty-two
80 PROCsetter:PRINT "after proc"      :REM expect: after proc
90 Z=LOG(0)                           :REM expect: proc handler Tried to take log of zero or a negative number 90
100 ON ERROR OFF
110 ERROR 7,"off"
120 REM expect error: off at line 110
200 DEF PROCsetter
210 ON ERROR PRINT "proc handler ";REPORT$;" ";ERL:GOTO 100
220 ENDPROC
