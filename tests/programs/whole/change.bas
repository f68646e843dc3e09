REM Making change: the fewest coins for several amounts, greedy over a DATA table
DIM C%(5)
FOR I%=0 TO 5:READ C%(I%):NEXT
DATA 200,100,50,20,5,1
REPEAT
  READ A%
  IF A%>0 THEN PRINT A%;":";FNcoins(A%)
UNTIL A%=0
DATA 388,99,6,0
END
DEF FNcoins(A%)
LOCAL I%,N%,T$
FOR I%=0 TO 5
  N%=A% DIV C%(I%)
  IF N% THEN T$+=" "+STR$(N%)+"x"+STR$(C%(I%)):A%-=N%*C%(I%)
NEXT
=T$
REM expect:        388: 1x200 1x100 1x50 1x20 3x5 3x1
REM expect:         99: 1x50 2x20 1x5 4x1
REM expect:          6: 1x5 1x1
