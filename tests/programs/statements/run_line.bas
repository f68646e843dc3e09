10 REM RUN n starts again at line n with fresh variables; static ones survive
20 PRINT "start ";A%
30 IF A%=0 THEN A%=1:X=5:RUN 50
40 PRINT "never"
50 PRINT "fifty ";A%
60 A%=A%+1:IF A%<2000 THEN RUN 60
70 PRINT ;A%
80 REM expect: start 0
90 REM expect: fifty 1
100 REM expect: 2000
110 PRINT X
120 REM expect error: Cannot find variable 'X' at line 110
