10 REM display: headless
20 REM The colour statements in their several forms, read back from what they draw
30 MODE 9:CLG
40 GCOL OF 255,0,0:PLOT 69,0,0:GCOL OF 0,4:PLOT 69,8,0:GCOL OF 0,0,255,0:PLOT 69,16,0
50 PRINT ;POINT(0,0);" ";POINT(8,0);" ";POINT(16,0);" ";VDU 153 :REM expect: 1 4 2 2
60 GCOL ON 0,255,255:CLG:PRINT ;POINT(100,100);" ";VDU 154 :REM expect: 6 6
70 GCOL OF 3 ON 0:CLG:PLOT 69,0,0:PRINT ;POINT(0,0);" ";POINT(4,0) :REM expect: 3 0
80 REM text colours: the cell of the first character, foreground in its glyph, background around
90 CLS:COLOUR OF 255,255,0 ON 0,0,255:PRINT ;VDU 155;" ";VDU 156 :REM expect: 3 4
100 CLS:VDU 69:PRINT ;POINT(0,1023);" ";POINT(12,1023) :REM expect: E4 3
110 VDU 23,17,5,0;0;0;0;:CLS:VDU 69:PRINT ;POINT(0,1023);" ";POINT(12,1023) :REM expect: E3 4
120 COLOUR 1,0,255,0:COLOUR 2,3:PRINT ;POINT(12,1023);" ";COLOUR(0,255,0) :REM expect: 4 1
130 REM 256 colours: COLOUR n TINT t and TINT give the physical colour n * 4 + t
140 MODE 13:CLG:COLOUR 5 TINT 64:COLOUR 130 TINT 128:CLS:VDU 69:PRINT :REM expect: E
150 PRINT ;POINT(0,1023);" ";TINT(0,1023);" ";POINT(12,1023);" ";TINT(12,1023) :REM expect: 2 128 5 64
160 TINT 0,0:TINT 1,3:CLS:VDU 69:PRINT ;TINT(0,1023);" ";TINT(12,1023) :REM expect: E192 0
170 GCOL 0,10 TINT 192:PLOT 69,0,0:PRINT ;POINT(0,0);" ";TINT(0,0) :REM expect: 10 192
180 GCOL 3 TINT 0:TINT 2,128:PLOT 69,0,0:PRINT ;POINT(0,0);" ";TINT(0,0) :REM expect: 3 128
190 REM a colour given by number stays that physical colour while other colours change, and
200 REM when the display opens after it was given
210 MODE 13:COLOUR OF 201:GCOL OF 101:CLG:COLOUR 129:GCOL 130:TINT 2,128:CLS:VDU 69:PLOT 69,0,0:PRINT :REM expect: E
220 PRINT ;POINT(12,1023);" ";TINT(12,1023);" ";POINT(0,1023);" ";POINT(0,0);" ";TINT(0,0) :REM expect: 50 64 1 25 64
230 VDU 23,17,5,0;0;0;0;:COLOUR 2:CLS:VDU 69:PRINT :REM expect: E
240 PRINT ;POINT(12,1023);" ";POINT(0,1023);" ";TINT(0,1023) :REM expect: 2 50 64
250 REM the tint goes with the colour VDU 17 receives: -127 is sent as 129, a background
260 MODE 13:COLOUR -127 TINT 128:PRINT ;VDU 156;" ";VDU 160;" ";VDU 159 :REM expect: 1 2 3
