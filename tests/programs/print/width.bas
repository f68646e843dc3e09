10 PRINT WIDTH :REM expect:          0
20 WIDTH 40:PRINT WIDTH :REM expect:         40
30 WIDTH -5:PRINT WIDTH :REM expect:          0
40 WIDTH 3:PRINT "ABCDEFGH" :REM expect: ABCDEFGH
50 WIDTH 2.7:PRINT WIDTH :REM expect:          2
60 WIDTH 5 6
70 REM expect error: Syntax error at line 60
