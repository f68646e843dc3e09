10 REM display: headless
20 REM Text in graphics, read back pixel by pixel: cell (C,R) has its top-left pixel at graphics
30 REM point (32*C, 1023-32*R) in mode 1; "X" sets its glyph's second column in the top row.
40 REM The values are taken before anything is printed, as printing moves the text.
50 MODE 1:CLG
80 VDU 31,0,0,88,31,31,20,88:REM an X at (0,0) and at (31,20), outside the window below
90 VDU 28,10,20,30,5:PRINT "X";
100 PROCshow(FNcell(10,5),FNcell(0,0),FNcell(31,20),VDU 0,POS) :REM expect: XXX3 3 3 0 1
110 REM VDU 8 at the window's top-left goes to its right edge and scrolls the window down
120 VDU 28,10,20,30,5,8:PROCshow(FNcell(10,5),FNcell(10,6),POS,VPOS,FNcell(0,0)) :REM expect: 0 3 20 0 3
130 REM the window's bottom-right cell scrolls the window up, and nothing outside it
140 VDU 28,10,20,30,5,31,20,15,89:PROCshow(FNcell(10,5),FNcell(31,20),FNcell(0,0),POS,VPOS) :REM expect: Y3 3 3 0 15
150 REM VDU 11 at the top scrolls down too; CLS clears the window alone
160 VDU 28,10,20,30,5,30,11:PROCshow(FNcell(10,6),VPOS,0,0,0) :REM expect: 3 0 0 0 0
170 VDU 28,10,20,30,5,12:PROCshow(FNcell(10,6),FNcell(31,20),FNcell(0,0),POS,VPOS) :REM expect: 0 3 3 0 0
180 REM VDU 127 blanks a cell in the text background
190 VDU 31,0,0,127:PROCshow(FNcell(0,0),FNcell(31,20),0,0,0) :REM expect:  0 3 0 0 0
200 END
210 DEF FNcell(C%,R%)=POINT(32*C%+4,1023-32*R%)
220 DEF PROCshow(A%,B%,C%,D%,E%):VDU 26:VDU 31,0,30:PRINT ;A%;" ";B%;" ";C%;" ";D%;" ";E%:ENDPROC
