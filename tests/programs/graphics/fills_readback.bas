10 REM display: headless
20 REM Line fills and the flood fill to the foreground, pixel by pixel (2 units a pixel): each
30 REM row is set up with PROCrow, filled from pixel S% with plot code C% in foreground F% with
40 REM action A% and background B%, and read back.
50 MODE 27:CLG
60 REM 77: both ways over the background; 93: right, up to the background; 111: both ways up
70 REM to the foreground, in the background colour; 127: right over the foreground, in the
80 REM background colour; a start pixel that does not qualify; 125 in exclusive-or
90 FOR T%=1 TO 6:READ C%,S%,F%,A%,B%,R$:PROCrow(R$):GCOL A%,F%:GCOL 0,128+B%:PLOT C%,S%*2,0:PRINT ;C%;" ";FNrow:NEXT
100 DATA 77,6,5,0,0,0020000020000, 93,4,5,0,0,0022222000000, 111,4,7,0,1,0070207020000
110 DATA 127,3,7,0,1,0777777020000, 77,1,5,0,0,0200000000000, 125,0,7,3,0,7772000000000
120 REM expect: 77 0025555520000
130 REM expect: 93 0022555000000
140 REM expect: 111 0071117020000
150 REM expect: 127 0771111020000
160 REM expect: 77 0200000000000
170 REM expect: 125 0002000000000
180 REM the row stops at the graphics window
190 PROCrow("0000000000000"):GCOL 0,5:VDU 24,4;0;14;10;:PLOT 77,12,0:VDU 26:PRINT FNrow
200 REM expect: 0055555500000
210 REM flood to the foreground: a box of colour 7 holding colours 0, 2 and 9 fills whole,
220 REM the colour 7 island inside and everything outside left alone
230 GCOL 0,128:CLG:GCOL 0,7:RECTANGLE 100,100,200,200:CIRCLE FILL 250,250,10:GCOL 0,2:RECTANGLE FILL 120,120,40,40
240 GCOL 0,9:CIRCLE 200,200,30:GCOL 5,7:GCOL 0,129:PLOT 143,110,110
250 PRINT ;POINT(110,110);POINT(130,130);POINT(200,230);POINT(200,200);POINT(250,250);POINT(100,100);POINT(90,90);POINT(310,200)
260 REM expect: 11117700
270 REM a start on the foreground fills nothing
280 PLOT 141,100,100:PRINT ;POINT(110,110);POINT(100,100)
290 REM expect: 17
300 END
310 DEF PROCrow(R$):LOCAL I%:FOR I%=0 TO 12:GCOL 0,VAL(MID$(R$,I%+1,1)):PLOT 69,I%*2,0:NEXT:ENDPROC
320 DEF FNrow:LOCAL I%,R$:FOR I%=0 TO 12:R$+=STR$(POINT(I%*2,0)):NEXT:=R$
