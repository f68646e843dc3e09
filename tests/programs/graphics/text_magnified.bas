10 REM display: golden
20 REM Text in a mode magnified twice each way: colours, wrapping, a window that scrolls alone
30 MODE 1:CLG:REM text alone does not open the display; clearing the graphics window does
40 PRINT "Mode 1: 40 x 32 characters"
50 FOR C%=0 TO 3:COLOUR C%:COLOUR 128+(3-C%):PRINT " Colour ";C%;" ";:NEXT:COLOUR 3:COLOUR 128:PRINT
60 PRINT STRING$(45,"w");"<-wrapped"
70 FOR I%=32 TO 126:VDU I%:NEXT:PRINT
80 VDU 28,5,20,24,12:COLOUR 129:CLS:COLOUR 2
90 FOR I%=1 TO 12:PRINT "window line ";I%:NEXT
100 PRINT "last";
110 VDU 26:VDU 31,0,25:COLOUR 128:COLOUR 3:PRINT "After the window: ";POS;" ";VPOS;
