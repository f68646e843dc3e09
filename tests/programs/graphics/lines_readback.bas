10 REM display: headless
20 REM Line styles pixel by pixel (each pixel is 2 units across): the end points each group
30 REM leaves out, the default dot pattern, a pattern that restarts (16, 24) or carries on (48,
40 REM 56) from the last dotted line, and VDU 23,6 starting the pattern afresh.
50 MODE 27:CLG:GCOL 7
60 Y%=0:READ C%:WHILE C%>=0:MOVE 0,Y%:PLOT C%,24,Y%:PRINT ;C%;":";FNrow(Y%,14):Y%+=4:READ C%:ENDWHILE
70 DATA 5,13,37,45,21,29,53,61,-1
80 REM expect: 5:11111111111110
90 REM expect: 13:11111111111100
100 REM expect: 37:01111111111110
110 REM expect: 45:01111111111100
120 REM expect: 21:10101010101010
130 REM expect: 29:10101010101000
140 REM expect: 53:01010101010100
150 REM expect: 61:01010101010100
160 REM a line of one point: drawn whole, nothing without its last point
170 MOVE 100,100:PLOT 5,100,100:MOVE 104,100:PLOT 13,104,100:PRINT ;POINT(100,100);POINT(104,100)
180 REM expect: 70
190 REM three on, five off: restarted at each line, or carried on
200 VDU 23,6,&E0,&E0,&E0,&E0,&E0,&E0,&E0,&E0
210 MOVE 0,200:PLOT 21,8,200:PLOT 21,24,200:PRINT FNrow(200,14)
220 REM expect: 11101110000010
230 MOVE 0,204:PLOT 21,8,204:PLOT 53,24,204:PRINT FNrow(204,14)
240 REM expect: 11100000111000
250 MOVE 0,208:PLOT 29,8,208:PLOT 61,24,208:PLOT 53,40,208:PRINT FNrow(208,21)
260 REM expect: 111000000111000000111
270 VDU 23,6,&E0,&E0,&E0,&E0,&E0,&E0,&E0,&E0:MOVE 0,212:PLOT 53,24,212:PRINT FNrow(212,14)
280 REM expect: 01110000011100
290 REM a vertical dotted line, drawn down
300 MOVE 300,40:PLOT 21,300,0:R$="":FOR Y%=40 TO 0 STEP -2:R$+=STR$(SGN(POINT(300,Y%))):NEXT:PRINT R$
310 REM expect: 111000001110000011100
320 END
330 DEF FNrow(Y%,N%):LOCAL X%,R$:FOR X%=0 TO N%-1:R$+=STR$(SGN(POINT(X%*2,Y%))):NEXT:=R$
