10 REM display: golden
20 REM Ellipses turned anticlockwise about their centres: outlines (top row) and filled (middle)
30 REM at 0, 0.3, PI/4, PI/2, 2.5 and -0.5 radians, with the major axis drawn in red over each.
40 REM Bottom row: the PLOT forms, centre, a point across the centre's row and the top point
50 REM to one side of the centre, so that the ellipse leans; then a filled turned ellipse in
60 REM exclusive-or over a bar, and a thin one of minor axis 0.
70 MODE 27
80 FOR ROW%=0 TO 1:FOR C%=0 TO 5
90   READ T:X%=110+C%*212:Y%=800-ROW%*300
100   IF ROW%=0 THEN GCOL 0,15:ELLIPSE X%,Y%,100,40,T ELSE GCOL 0,6:ELLIPSE FILL X%,Y%,100,40,T
110   GCOL 0,1:MOVE X%-100*COS(T),Y%-100*SIN(T):DRAW X%+100*COS(T),Y%+100*SIN(T)
120 NEXT:NEXT
130 DATA 0,0.3,0.785398,1.570796,2.5,-0.5
140 DATA 0,0.3,0.785398,1.570796,2.5,-0.5
150 GCOL 0,14:MOVE 110,200:MOVE 200,200:PLOT 197,160,300
160 GCOL 0,13:MOVE 322,200:MOVE 412,0:PLOT 205,262,320
170 GCOL 0,4:RECTANGLE FILL 440,180,300,40:GCOL 3,11:ELLIPSE FILL 590,200,140,60,1:GCOL 0,12:ELLIPSE 590,200,140,60,1
180 GCOL 0,10:ELLIPSE 900,200,150,0,0.6:ELLIPSE 1100,200,100,0,PI/2
190 VDU 23,1,0;0;0;0;
