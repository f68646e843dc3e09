10 REM The sound statements and functions are there; the analogue inputs of ADVAL are not
20 ENVELOPE 1,2,3,4,5,6,7,8,9,10,11,12,13,14:PRINT "envelope" :REM expect: envelope
30 SOUND 1,0,100,1:PRINT ;ADVAL(-6);" ";TEMPO;" ";BEATS;" ";BEAT :REM expect: 4 4096 0 0
40 PRINT ADVAL(1)
50 REM expect error: Unsupported Basic V feature found at line 40
