10 WAIT 0:PRINT "waited"
20 WAIT
30 REM expect: waited
40 REM expect error: Unsupported Basic V feature found at line 20
