10 PRINT "before"
20 QUIT 3
30 PRINT "after"
40 REM expect: before
50 REM status: 3
