10 REM Errors trapped inside EVAL and numeric READ, hundreds of times, by ON ERROR, ON ERROR
20 REM LOCAL and a function's ON ERROR LOCAL: ERL stays the statement's line, never too complex
30 ON ERROR GOTO 60
40 X=EVAL("1/0")
50 PRINT "not reached"
60 N%+=1:IF N%<300 THEN GOTO 40
70 PRINT ;N%;" ";ERL;" ";ERR                 :REM expect: 300 40 18
80 ON ERROR LOCAL GOTO 100
90 RESTORE 400:READ A
100 M%+=1:IF M%<300 THEN GOTO 90
110 PRINT ;M%;" ";ERL;" ";REPORT$            :REM expect: 300 90 Division by zero
120 PRINT ;FNe                                :REM expect: 250
130 ON ERROR GOTO 150
140 PRINT EVAL("EVAL(""FNd"")")
150 K%+=1:IF K%<300 THEN GOTO 140
160 PRINT ;K%;" ";ERL                         :REM expect: 300 310
170 ON ERROR OFF
180 Y=EVAL("EVAL(""SQR(-1)"")")
190 REM expect error: Tried to take square root of a negative number at line 180
300 DEF FNe
305 LOCAL ERROR:ON ERROR LOCAL J%+=1:IF J%<250 THEN =EVAL("FNd") ELSE =J%
307 =EVAL("FNd")
310 DEF FNd=1/0
400 DATA 1/0
