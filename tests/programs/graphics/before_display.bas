10 REM display: golden
20 REM What a program sets after MODE, while its text is still on the console, holds when the
30 REM display opens at the first drawing: palette entries, the graphics window and the
40 REM cursor turned off (the image has no cursor)
50 MODE 12:VDU 19,1,16,0,0,255:COLOUR 2,255,128,0
60 VDU 24,400;400;879;799;:VDU 23,1,0;0;0;0;
70 GCOL 129:CLG:GCOL 2:CIRCLE FILL 640,600,150
80 PRINT ;POINT(396,600);" ";POINT(400,799);" ";POINT(640,600);" ";POINT(880,600) :REM expect: 0 1 2 0
90 PRINT ;COLOUR(0,0,255);" ";COLOUR(255,128,0);" ";COLOUR(255,0,0) :REM expect: 1 2 9
100 VDU 26:GCOL 7:RECTANGLE 0,0,1279,1023:PRINT "No cursor, an orange disc in a blue window" :REM expect: No cursor, an orange disc in a blue window
