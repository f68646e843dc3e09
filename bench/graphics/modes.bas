REM 200 mode changes, each followed by some drawing and a line of text: a program that moves
REM between screens (a title page, a game, a score table) as many old programs do.
FOR I%=1 TO 200
  READ M%:IF M%<0 THEN RESTORE:READ M%
  MODE M%
  GCOL I% MOD 8:CIRCLE FILL 640,512,100+I%
  RECTANGLE 100,100,300,200
  PRINT "screen ";I%
NEXT
DATA 1,12,9,28,0,2,20,27,-1
