10 REM *FX 21 with buffers 4-7 empties the queue of sound channel 0-3; *FX 15,1 empties only the
20 REM keyboard, *FX 15 every buffer (so nothing is left to play at the end)
30 FOR I%=1 TO 4:SOUND 1,-15,100,200:NEXT
40 PRINT ;ADVAL(-6) :REM expect: 1
50 *FX 21,5
60 PRINT ;ADVAL(-6) :REM expect: 4
70 FOR I%=1 TO 4:SOUND 2,-15,100,200:NEXT
80 *FX 21,4
90 *FX 15,1
100 PRINT ;ADVAL(-7) :REM expect: 1
110 *FX 15
120 PRINT ;ADVAL(-7) :REM expect: 4
