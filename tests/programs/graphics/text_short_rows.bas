10 REM display: golden
20 REM Mode 14 has 32 text rows on 250 pixel rows: the last row is cut at the mode's edge and
30 REM scrolling keeps inside the mode screen
40 MODE 14:CLG:COLOUR 130:CLS
50 FOR I%=1 TO 40:COLOUR 1+I% MOD 7:PRINT "Row ";I%;" of text, scrolled";:IF I%<40 PRINT
60 NEXT
70 VDU 31,60,31:PRINT "bottom row"
