10 REM display: golden
20 REM Mode 7's text cells on the display: the page scrolls up under the last line, TAB, a text
30 REM window (VDU 28) whose cells alone clear and scroll, delete (VDU 127) blanking a cell,
40 REM COLOUR recorded but not drawn (control codes colour teletext), PLOT, CLG and VDU 5 doing
50 REM nothing, the palette fixed (VDU 19 ignored), and the cursor over its 16 x 20 cell
60 MODE 7
70 FOR R%=0 TO 24:PRINT CHR$(129+R% MOD 7);"Row ";R%;" ";STRING$(10,CHR$(65+R%)):NEXT
80 PRINT TAB(30,2);"TAB 30,2";
90 VDU 28,20,20,38,10:CLS:PRINT CHR$131;"window";TAB(10,0);CHR$133;"top"
100 FOR I%=1 TO 14:PRINT CHR$(145+I% MOD 7);CHR$255;CHR$234;CHR$135;"line ";I%:NEXT
110 COLOUR 1:COLOUR 130:PRINT "colour ";VDU 155;" ";VDU 156;:VDU 19,0,4,0,0,0:COLOUR 1,0,0,255
120 VDU 26:PRINT TAB(2,0);CHR$127;CHR$127;
130 MOVE 0,0:DRAW 1279,999:PLOT 85,0,999:CLG:GCOL 0,1:CIRCLE FILL 600,500,200
140 VDU 5:PRINT TAB(0,22);CHR$134;"VDU 5 ignored: ";VDU 0;" ";POINT(640,500);:VDU 4
150 PRINT TAB(34,23);CHR$145;CHR$157;"    ";TAB(36,23);
