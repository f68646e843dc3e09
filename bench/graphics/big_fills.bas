REM 3000 each of filled triangles, filled circles and parallelograms, each covering much of a
REM 640 x 480 256-colour screen.
MODE 28:CLG
FOR I%=1 TO 3000
  GCOL I% MOD 64:MOVE 0,0:MOVE 1279,300:PLOT 85,400,959
  GCOL (I%*7) MOD 64:CIRCLE FILL 640,480,470
  GCOL (I%*3) MOD 64:MOVE 100,100:MOVE 1000,200:PLOT 117,1200,900
NEXT
PRINT POINT(640,480)>=0
