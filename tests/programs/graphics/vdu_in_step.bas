10 REM display: headless
20 REM With the display open, parameter bytes are consumed exactly as on the console, and the
30 REM plain stream still receives the text
40 MODE 1:CLG
50 VDU 65,17,13,66,13,10 :REM expect: AB
60 VDU 1,65:PRINT "X" :REM expect: X
70 VDU 23,1,0;0;0;0;:PRINT "Y" :REM expect: Y
80 VDU 65,66;67|:PRINT :REM expect: ABC
90 PRINT "a";:VDU 7,8,9,11,30:PRINT "b" :REM expect: ab
100 VDU 17:PRINT "QR";:PRINT ;VDU 155 :REM expect: R1
110 VDU 18,0,2,25,69,100;200;:PRINT ;POINT(100,200);" ";POINT(104,200) :REM expect: 2 0
120 VDU 29,100;0;25,69,0;0;:VDU 29,0;0;:PRINT ;POINT(100,0) :REM expect: 2
130 VDU 19,1,16,0,0,255:PRINT ;COLOUR(0,0,255);" ";COLOUR(255,0,0) :REM expect: 1 0
140 VDU 24,400;400;800;800;18,0,3,16:PRINT ;POINT(400,400);" ";POINT(396,400) :REM expect: 0 0
150 VDU 18,0,131,16:PRINT ;POINT(400,400);" ";POINT(800,800) :REM expect: 3 3
160 VDU 26:PRINT ;POINT(396,400);" ";POINT(804,800) :REM expect: 0 0
170 VDU 22,9:PRINT ;MODE;" ";VDU 0;" ";VDU 2 :REM expect: 9 0 31
180 VDU 25,4,0;0;25,5,1279;1023;:PRINT ;POINT(640,512);" ";VDU 2 :REM expect: 7 31
