10 REM display: golden
20 REM A display once open stays open through later modes: the new mode is cleared and drawn in
30 REM it, and text printed after the MODE goes to it. A text-only mode is a screen of text cells
40 REM there, on which graphics do nothing.
50 MODE 1:CIRCLE FILL 640,512,300
60 MODE 9:PRINT ;VDU 0;" ";VDU 2 :REM expect: 0 31
70 COLOUR 2:PRINT "mode 9 text" :REM expect: mode 9 text
80 MODE 3:PRINT ;VDU 0;" ";VDU 1;" ";VDU 2 :REM expect: 1 79 24
90 PLOT 85,0,0:PLOT 85,1279,0:PLOT 85,640,1000:CLG:PRINT ;POINT(10,10) :REM expect: 0
100 PRINT "Mode 3 in the display: 80 by 25 characters" :REM expect: Mode 3 in the display: 80 by 25 characters
110 VDU 31,72,23:PRINT "last row"; :REM expect: last row
