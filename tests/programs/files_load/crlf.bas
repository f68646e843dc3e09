10 PRINT "crlf";
20 PRINT " ends"
30 REM expect: crlf ends
