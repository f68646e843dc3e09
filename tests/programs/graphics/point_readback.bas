10 REM display: headless
20 REM Graphics units to pixels: truncation toward zero, corners, centres, clipping, origin
30 MODE 1:GCOL 2:PLOT 69,0,0
40 PRINT ;POINT(0,0);" ";POINT(3,3);" ";POINT(4,0);" ";POINT(0,4) :REM expect: 2 2 0 0
50 REM small negative coordinates and those just above the top land on the edge pixels
60 PRINT ;POINT(-3,0);" ";POINT(-4,0);" ";POINT(0,-1) :REM expect: 2 0 0
70 GCOL 3:PLOT 69,1279,1023:PRINT ;POINT(1276,1020);" ";POINT(1279,1026);" ";POINT(1272,1023) :REM expect: 3 3 0
80 REM a filled rectangle includes both corners
90 GCOL 1:RECTANGLE FILL 100,100,40,40
100 PRINT ;POINT(100,100);" ";POINT(143,143);" ";POINT(144,100);" ";POINT(99,100);" ";POINT(100,96) :REM expect: 1 1 0 0 0
110 REM a filled circle of radius 100 units is 25 pixels each way from its centre pixel
120 CLG:GCOL 3:CIRCLE FILL 640,512,100
130 PRINT ;POINT(640,512);" ";POINT(740,512);" ";POINT(744,512);" ";POINT(540,512);" ";POINT(536,512) :REM expect: 3 3 0 3 0
140 PRINT ;POINT(640,612);" ";POINT(640,616);" ";POINT(640,412);" ";POINT(640,408) :REM expect: 3 0 3 0
150 REM drawing is clipped at the graphics window's edges; outside it POINT reads 0
160 CLG:VDU 24,400;400;599;599;:GCOL 2:MOVE 0,500:DRAW 1279,500
170 PRINT ;POINT(400,500);" ";POINT(599,500);" ";POINT(396,500) :REM expect: 2 2 0
180 VDU 26:PRINT ;POINT(396,500);" ";POINT(600,500);" ";POINT(400,500) :REM expect: 0 0 2
190 REM the origin moves absolute points, not relative ones
200 CLG:ORIGIN 100,100:PLOT 69,0,0:PLOT 65,8,0
210 ORIGIN 0,0:PRINT ;POINT(100,100);" ";POINT(108,100);" ";POINT(8,0) :REM expect: 2 2 0
220 REM 256 colours: POINT gives the colour, TINT the tint
230 MODE 13:GCOL 5:PLOT 69,0,0:REM GCOL without TINT sets the tint to 0
235 GCOL 9 TINT 128:PLOT 69,4,0:GCOL 63 TINT 0:PLOT 69,8,0
240 PRINT ;POINT(0,0);" ";TINT(0,0);" ";POINT(4,0);" ";TINT(4,0);" ";POINT(8,0);" ";TINT(8,0) :REM expect: 5 0 9 128 63 0
250 PRINT ;COLOUR(255,0,0);" ";COLOUR(0,0,0);" ";COLOUR(255,255,255);" ";COLOUR(60,70,200) :REM expect: 13 0 255 212
260 MODE 12:PRINT ;COLOUR(255,0,0);" ";COLOUR(0,0,0);" ";COLOUR(150,150,150);" ";COLOUR(0,0,255) :REM expect: 1 0 15 4
270 PRINT ;TINT(0,0) :REM expect: 0
280 MODE 13:PRINT ;COLOUR(255,0,0) :REM expect: 13
290 COLOUR 5:PRINT "x";:PRINT ;POINT(0,1023);" ";TINT(0,1023)
300 REM expect: x0 0
