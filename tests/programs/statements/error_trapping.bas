10 REM ERROR raises a numbered error; ON ERROR traps it; the handler runs only when trapped
20 ON ERROR PRINT "trapped ";ERR;" ";REPORT$;" ";ERL:GOTO 40
30 ERROR 100,"custom":PRINT "not here"
40 REM expect: trapped 100 custom 30
50 ON ERROR PRINT "second ";REPORT$:GOTO 70
60 X=1/0
70 REM expect: second Division by zero
80 ON ERROR OFF
90 ERROR 0,"final"
100 REM expect error: final at line 90
