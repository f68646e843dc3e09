10 REM display: golden
20 REM Flood fill: inside an outline, from a pixel not in the background colour (nothing), in
30 REM the background colour itself (nothing), cut at the graphics window, and a region with so
40 REM many openings above and below that it winds through hundreds of gaps, filled whole
50 MODE 28
60 GCOL 7:CIRCLE 200,700,150:GCOL 9:FILL 200,700
70 GCOL 7:RECTANGLE 420,560,300,280:LINE 420,560,720,840:GCOL 50:FILL 600,600:GCOL 3:FILL 500,800
80 GCOL 12:FILL 600,600:GCOL 0:FILL 440,800
90 VDU 24,800;560;1100;900;:GCOL 20:FILL 900,700:VDU 26
100 REM a comb: every other pixel of the rows above and below the start row is set
110 GCOL 7:FOR X%=0 TO 1279 STEP 4:PLOT 69,X%,402:PLOT 69,X%,394:NEXT
120 GCOL 7:RECTANGLE 0,300,1279,200
130 GCOL 44:FILL 640,398
140 GCOL 7:RECTANGLE 0,40,1279,200:GCOL 13:FILL 640,140
