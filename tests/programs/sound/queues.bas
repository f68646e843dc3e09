10 REM Four places a channel behind the note that plays: ADVAL(-5) to ADVAL(-8) count the free ones
20 PRINT ;ADVAL(-5);ADVAL(-6);ADVAL(-7);ADVAL(-8) :REM expect: 4444
30 SOUND 1,-15,53,20:PRINT ;ADVAL(-6) :REM expect: 4
40 FOR I%=1 TO 4:SOUND 1,0,53,20:NEXT:PRINT ;ADVAL(-6);ADVAL(-5);ADVAL(-7) :REM expect: 044
50 SOUND 0,-15,4,20:SOUND 0,0,4,20:SOUND 3,0,0,60:SOUND 3,0,0,60:PRINT ;ADVAL(-5);ADVAL(-8) :REM expect: 33
60 REM A SOUND to a full queue waits for the first note to end, a second after it started
70 T%=TIME:SOUND 1,0,53,1:PRINT ;(TIME-T%>=90);" ";ADVAL(-6) :REM expect: -1 0
80 REM F empties the queue and plays at once
90 SOUND &11,0,0,1:PRINT ;ADVAL(-6) :REM expect: 4
100 SOUND 3,0,0,1:PRINT ;ADVAL(-8) :REM expect: 2
110 REM SOUND OFF empties every queue and ignores later notes
120 SOUND OFF:SOUND 1,0,0,20:PRINT ;ADVAL(-5);ADVAL(-6);ADVAL(-8) :REM expect: 444
130 SOUND ON:SOUND 2,0,0,1:SOUND 2,0,0,1:PRINT ;ADVAL(-7) :REM expect: 3
140 REM Channels 4 to 8 have no ADVAL of their own; channel numbers past 8 are ignored
150 SOUND 9,-15,53,20:SOUND 15,-15,53,20:PRINT "done" :REM expect: done
