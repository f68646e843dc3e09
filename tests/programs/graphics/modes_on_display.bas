10 REM display: headless
20 REM Modes once the display is open: the table's text rows, the window variables, and a mode
30 REM change that gives the screen back to the console until the next drawing
40 MODE 12:PRINT ;VDU 0;" ";VDU 2 :REM expect: 0 24
50 CLG:PRINT ;VDU 0;" ";VDU 1;" ";VDU 2;" ";VDU 3;" ";VDU 11;" ";VDU 12 :REM expect: 0 79 31 15 639 255
60 VDU 24,100;100;500;400;:PRINT ;VDU 128;" ";VDU 129;" ";VDU 130;" ";VDU 131 :REM expect: 50 25 250 100
70 ORIGIN 100,0:VDU 24,0;0;100;100;:PRINT ;VDU 128;" ";VDU 130;" ";VDU 136 :REM expect: 50 100 100
80 VDU 24,-200;-200;-150;-150;:PRINT ;VDU 128 :REM expect: 50
90 VDU 26:PRINT ;VDU 128;" ";VDU 130;" ";VDU 136 :REM expect: 0 639 0
100 MODE 14:CLG:PRINT ;VDU 2;" ";VDU 12 :REM expect: 31 249
110 MODE 22:CLG:PRINT ;VDU 1;" ";VDU 11;" ";VDU 130;" ";VDU 131 :REM expect: 95 767 767 287
120 MODE 29:CLG:PRINT ;VDU 130;" ";VDU 131 :REM expect: 1279 599
130 MODE 7:PLOT 4,100,100:CLG:PRINT ;VDU 0;" ";POINT(0,0) :REM expect: 1 0
140 MODE "X640 Y480 C16 F-1 EX1 EY2":PRINT ;MODE :REM expect: 27
150 MODE "  ,35 and the rest":PRINT ;MODE :REM expect: 35
160 MODE "":PRINT ;MODE :REM expect: 35
170 MODE 640,480,4,60:PRINT ;MODE :REM expect: 27
180 MODE 800,600,2:PRINT ;MODE :REM expect: 30
190 REM every mode the display can hold opens
200 FOR M%=0 TO 46:IF M%=3 OR M%=6 OR M%=7 OR M%=16 OR M%=17 OR M%=23 OR M%=24 OR (M%>=37 AND M%<=40) THEN 220
210 MODE M%:CLG:IF VDU 0<>0 OR MODE<>M% THEN PRINT "mode ";M%
220 NEXT:PRINT "all modes" :REM expect: all modes
