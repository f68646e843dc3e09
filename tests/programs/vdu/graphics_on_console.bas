10 REM Without a graphics display: text-only modes ignore plotting; graphics modes cannot start
20 MODE 7:PLOT 4,100,100:DRAW 10,10:CIRCLE FILL 1,2,3:RECTANGLE 0,0,10 TO 5,5:CLG:VDU 16,25,4,0;0;
30 PRINT ;VDU 0;" ";POINT(1,1);" ";TINT(1,1) :REM expect: 1 0 0
40 ORIGIN 10,-20:PRINT ;VDU 136;" ";VDU 137 :REM expect: 10 -20
50 VDU 26:PRINT ;VDU 136 :REM expect: 0
60 MODE 12:PRINT ;VDU 0;" ";VDU 128;" ";VDU 130;" ";VDU 131 :REM expect: 0 0 639 255
70 REM a graphics window set before the display opens is kept for it
75 VDU 24,100;100;50;50;:PRINT ;VDU 128 :REM expect: 25
80 MOVE 100,100
85 REM expect: tolvan: no display to draw on: set DISPLAY for a window, or TOLVAN_DISPLAY=headless to draw without one
90 REM expect error: This version of the interpreter does not support graphics at line 80
