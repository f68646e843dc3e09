10 REM display: golden
20 REM Every plot group in a magnified mode (320 x 256, shown twice as large each way)
30 MODE 9
40 REM lines: absolute, relative, in the background colour across a block, the cursor moving on
50 GCOL 7:PLOT 4,16,1008:PLOT 5,300,1008:PLOT 5,300,720:PLOT 1,-284,0:PLOT 5,16,1008
60 GCOL 129:GCOL 3:PLOT 4,40,760:PLOT 97,220,200:PLOT 7,40,960:PLOT 4,40,760:PLOT 7,260,960
70 PLOT 0,20,0:PLOT 8,20,0:PLOT 5,300,840
80 REM points, absolute and relative
90 GCOL 2:FOR I%=0 TO 15:PLOT 69,340+I%*16,1000:PLOT 65,0,-8:NEXT
100 REM triangles: absolute, and relative to the last two points
110 GCOL 4:MOVE 340,760:MOVE 600,760:PLOT 85,470,960
120 GCOL 5:PLOT 81,-40,-200
130 REM rectangles: opposite corners in either order
140 GCOL 6:MOVE 700,980:PLOT 101,900,780:GCOL 14:MOVE 1100,780:PLOT 101,940,980
150 REM a parallelogram: the fourth corner completes the other three
160 GCOL 9:MOVE 60,460:MOVE 300,460:PLOT 117,380,660
170 REM circles: outline and filled; the radius is the horizontal distance
180 GCOL 10:MOVE 600,560:PLOT 149,680,900:GCOL 11:MOVE 820,560:PLOT 157,900,0
190 REM ellipses: outline and filled, the centre, then a point across, then a point up
200 GCOL 12:MOVE 1100,560:MOVE 1240,0:PLOT 197,1100,620
210 GCOL 13:MOVE 200,200:MOVE 340,9999:PLOT 205,200,260
220 REM shapes partly off the screen are cut at its edges
230 GCOL 15:CIRCLE FILL 0,0,120:MOVE 1279,0:MOVE 1100,0:PLOT 85,1279,300
240 GCOL 14:RECTANGLE FILL 700,100,200,150:GCOL 1:ELLIPSE 800,175,200,60
250 VDU 23,1,0;0;0;0;
