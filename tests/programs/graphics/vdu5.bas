10 REM display: golden
20 REM VDU 5: text at the graphics cursor, its background showing through; 127 blanks a cell
30 MODE 12:GCOL 4:RECTANGLE FILL 100,600,600,200:GCOL 1:CIRCLE FILL 900,700,150
40 VDU 5:GCOL 3:MOVE 120,760:PRINT "Over the box";
50 GCOL 7:MOVE 700,740:PRINT "AB";:VDU 127:PRINT "CD";
60 VDU 8,8,10:PRINT "x";:VDU 11,11:PRINT "y";
70 VDU 24,100;100;400;400;:GCOL 2:MOVE 100,400:PRINT "Text wraps inside the graphics window";
80 VDU 30:GCOL 6:PRINT "H";:VDU 31,3,2:PRINT "T";
90 VDU 4:VDU 26:PRINT "Back at the text cursor"
