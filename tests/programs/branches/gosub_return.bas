10 REM RETURN many times over: from nested subroutines, with a REPEAT left open, traced, and
20 REM an error trapped inside a subroutine.
30 FOR I%=1 TO 3:GOSUB 200:NEXT:PRINT T%
40 TRACE ON:GOSUB 210:TRACE OFF:PRINT
50 TRACE GOTO:GOSUB 210:TRACE OFF:PRINT
60 ON ERROR PRINT "trapped ";REPORT$;" at ";ERL:GOTO 80
70 GOSUB 300
80 ON ERROR OFF:FOR I%=1 TO 2:GOSUB 400:NEXT:PRINT "left open ";I%
90 RETURN
200 T%=T%+I%:GOSUB 210:RETURN
210 T%=T%*2
220 RETURN
300 X%=1/0:RETURN
400 REPEAT:RETURN
1000 REM expect:         22
1010 REM expect: [210][220][40]
1020 REM expect: [50->210][220->50]
1030 REM expect: trapped Division by zero at 300
1040 REM expect: left open 3
1050 REM expect error: RETURN encountered outside a subroutine at line 90
