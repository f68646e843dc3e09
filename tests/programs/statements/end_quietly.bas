10 PRINT "x":END:PRINT "y"
20 PRINT "z"
30 REM expect: x
