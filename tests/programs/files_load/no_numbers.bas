PRINT "first"
REM expect: first
PRINT "second"
REM expect: second
