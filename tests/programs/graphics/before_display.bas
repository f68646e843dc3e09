10 REM display: golden
20 REM What a program sets after MODE, while its text is still on the console, holds when the
30 REM display opens at the first drawing: palette entries, grey levels, the graphics window and
40 REM the cursor turned off (the image has no cursor)
50 MODE 12:VDU 19,1,16,0,0,255:COLOUR 2,255,128,0
60 VDU 24,400;400;879;799;:VDU 23,1,0;0;0;0;
70 GCOL 129:CLG:GCOL 2:CIRCLE FILL 640,600,150
80 PRINT ;POINT(396,600);" ";POINT(400,799);" ";POINT(640,600);" ";POINT(880,600) :REM expect: 0 1 2 0
90 PRINT ;COLOUR(0,0,255);" ";COLOUR(255,128,0);" ";COLOUR(255,0,0) :REM expect: 1 2 9
100 VDU 26:GCOL 7:RECTANGLE 0,0,1279,1023
110 REM a grey-level descriptor on the console gives the display its greys when it opens
120 MODE "X640 Y480 G16":PRINT ;COLOUR(255,255,255);" ";COLOUR(17,17,17);" ";COLOUR(120,120,120) :REM expect: 15 1 7
130 MODE "X640 Y480 C16":PRINT ;COLOUR(17,17,17);" ";COLOUR(255,255,255) :REM expect: 0 7
140 MODE 12:VDU 19,1,16,0,0,255:VDU 20:PRINT ;COLOUR(255,0,0) :REM expect: 1
150 MODE 12:VDU 19,1,16,0,0,255:VDU 23,1,0;0;0;0;:VDU 24,400;400;879;799;
160 GCOL 129:CLG:GCOL 2:CIRCLE FILL 640,600,150:PRINT "No cursor, a blue window" :REM expect: No cursor, a blue window
