10 REM display: golden
20 REM The default 16-colour palette, then palette entries redefined with VDU 19 and COLOUR
30 MODE 9
40 FOR C%=0 TO 15:GCOL C%:RECTANGLE FILL C%*80,512,79,511:NEXT
50 FOR C%=0 TO 15:GCOL C%:RECTANGLE FILL C%*80,0,79,256:NEXT
60 VDU 19,1,16,0,0,255:COLOUR 2,255,128,0:COLOUR 3,64,64,64
70 REM a logical-to-physical mapping: colour 4 takes the default look of colour 2 (green)
80 VDU 19,4,2,0,0,0
90 COLOUR 15:PRINT "Palette" :REM expect: Palette
