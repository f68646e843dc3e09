10 REM options: -g -quit
20 REM display: golden
30 REM Started in graphics, a mode change keeps the display; a grey-level descriptor sets
40 REM entries 0-15 to even steps of grey
50 MODE "X640 Y480 G16"
60 FOR C%=0 TO 15:GCOL C%:RECTANGLE FILL C%*80,0,79,959:NEXT
70 COLOUR 0:COLOUR 143:PRINT "Mode ";MODE;", ";VDU 3+1;" greys" :REM expect: Mode 27, 16 greys
