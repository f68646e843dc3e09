10 ENVELOPE 1,2,3,4,5,6,7,8,9,10,11,12,13,14:PRINT "envelope" :REM expect: envelope
20 SOUND 1,-15,100,10
30 REM expect error: Unsupported Basic V feature found at line 20
