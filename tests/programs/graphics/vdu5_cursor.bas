10 REM display: headless
20 REM VDU 5: where the cursor codes and characters leave the graphics cursor, wrapping inside
30 REM the graphics window (mode 12: a character cell is 16 units across and 32 up). PROCat marks
40 REM the graphics cursor with a point and prints the colour read at (X%,Y%), 2 when they agree
50 MODE 12:CLG:VDU 5
60 MOVE 0,100:PRINT "AB";:PROCat(32,100) :REM expect: AB2
70 MOVE 0,100:VDU 8:PROCat(1264,132) :REM expect: 2
80 MOVE 0,1023:VDU 11:PROCat(0,31) :REM expect: 2
90 MOVE 0,10:VDU 10:PROCat(0,1023) :REM expect: 2
100 MOVE 100,100:VDU 13:PROCat(0,100) :REM expect: 2
110 MOVE 100,100:VDU 30:PROCat(0,1023) :REM expect: 2
120 MOVE 100,100:VDU 31,2,3:PROCat(32,928) :REM expect: 2
130 MOVE 1270,100:VDU 9:PROCat(0,68) :REM expect: 2
140 REM inside a graphics window
150 VDU 24,200;200;599;599;
160 MOVE 200,300:VDU 8:PROCat(584,332) :REM expect: 2
170 MOVE 590,210:VDU 9:PROCat(200,599) :REM expect: 2
180 MOVE 590,400:PRINT "A";:PROCat(200,368) :REM expect: A2
190 MOVE 300,599:VDU 11:PROCat(300,231) :REM expect: 2
200 VDU 12:PROCat(200,599) :REM expect: 2
210 END
220 DEF PROCat(X%,Y%):LOCAL C%:VDU 4:GCOL 2:PLOT 65,0,0:C%=POINT(X%,Y%):PLOT 67,0,0:PRINT ;C%:VDU 5:ENDPROC
