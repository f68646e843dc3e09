10 REM With unsupported features ignored, ADVAL of an analogue input answers 0, the sound works
20 REM options: -ignore -quit
30 PRINT ;ADVAL(1);BEAT;TEMPO :REM expect: 004096
40 SOUND 1,-15,100,10:SOUND 1,-15,100,10,5:SOUND OFF:SOUND ON
50 ENVELOPE 1,2,3,4,5,6,7,8,9,10,11,12,13,14:BEATS 4:TEMPO 3:VOICES 2:STEREO 1,0:VOICE 1,"Sine"
60 PRINT "silent" :REM expect: silent
70 MOUSE ON
80 REM expect error: Unsupported Basic V feature found at line 70
