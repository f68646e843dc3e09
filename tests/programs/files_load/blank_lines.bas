REM A file without line numbers is numbered by the places of its lines: blank lines count

GOTO 6
PRINT "not reached"
     
PRINT "line six"   :REM expect: line six
	
ON ERROR PRINT REPORT$;" at ";ERL:GOTO 11

ERROR 1,"first"        :REM expect: first at 10
PRINT "after":ON ERROR OFF   :REM expect: after


ERROR 2,"x"
REM expect error: x at line 14
