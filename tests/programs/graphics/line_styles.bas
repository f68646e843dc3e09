10 REM display: golden
20 REM Line styles in a magnified mode (each pixel shown 2 x 2). Top row: squares drawn with
30 REM exclusive-or, with both end points (each corner twice, so the corners vanish), without the
40 REM last point, without the first, without either (a gap at each corner). Then dotted lines:
50 REM the default pattern, a dash pattern of VDU 23,6, a dotted square that restarts the pattern
60 REM at each side beside one that carries it on round the corners, and a fan of dash-dotted
70 REM lines in every direction from one centre.
80 MODE 9
90 GCOL 3,15
100 FOR S%=0 TO 3:X%=40+S%*300:READ C%
110   MOVE X%,1000:PLOT C%,200,0:PLOT C%,0,-200:PLOT C%,-200,0:PLOT C%,0,200
120 NEXT
130 DATA 1,9,33,41
140 GCOL 0,11:MOVE 40,720:PLOT 21,1200,720
150 VDU 23,6,&F0,&F0,&F0,&F0,&F0,&F0,&F0,&F0
160 GCOL 0,14:MOVE 40,680:PLOT 21,1200,680
170 VDU 23,6,&FC,&30,&FC,&30,&FC,&30,&FC,&30
180 GCOL 0,10:MOVE 40,600:PLOT 17,300,0:PLOT 17,0,-300:PLOT 17,-300,0:PLOT 17,0,300
190 GCOL 0,9:MOVE 440,600:PLOT 17,300,0:PLOT 49,0,-300:PLOT 49,-300,0:PLOT 49,0,300
200 VDU 23,6,&FF,&18,&FF,&18,&FF,&18,&FF,&18
210 GCOL 0,13:FOR A=0 TO 2*PI-0.01 STEP PI/12:MOVE 1040,440:PLOT 21,1040+220*COS(A),440+220*SIN(A):NEXT
220 VDU 23,1,0;0;0;0;
