10 REM display: golden
20 REM Text in an unmagnified mode: CLS fills the whole display, border included, with the
30 REM text background; scrolling moves the whole screen; VDU 23,1,1 shows the cursor
40 MODE 27:CLG:COLOUR 132:COLOUR 3:CLS
50 FOR I%=1 TO 64:PRINT "Line ";I%;TAB(20);STRING$(I% MOD 50,"*"):NEXT
60 COLOUR 1:COLOUR 135:PRINT "Red on white";:COLOUR 132
70 VDU 31,70,40:VDU 8,8,11:PRINT "back";
80 VDU 23,1,1;0;0;0;
