10 REM WAIT alone waits for the display's next frame; with no display it returns at once
20 T%=TIME:FOR I%=1 TO 100:WAIT:NEXT
30 IF TIME-T%<50 THEN PRINT "waited" :REM expect: waited
40 WAIT 0:WAIT -5:PRINT "at once" :REM expect: at once
