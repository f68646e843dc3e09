REM Number bases: binary by repeated division, hexadecimal with STR$~, and back with EVAL
FOR I%=1 TO 4
  READ N%
  PRINT N%;" ";FNbin(N%);" &";STR$~N%;" ";EVAL("%"+FNbin(N%))
NEXT
DATA 5,255,1024,4095
END
DEF FNbin(N%)
LOCAL B$
IF N%=0 THEN ="0"
WHILE N%>0:B$=STR$(N% MOD 2)+B$:N%=N% DIV 2:ENDWHILE
=B$
REM expect:          5 101 &5 5
REM expect:        255 11111111 &FF 255
REM expect:       1024 10000000000 &400 1024
REM expect:       4095 111111111111 &FFF 4095
