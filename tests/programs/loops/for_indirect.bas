10 REM Byte, word and float indirection as FOR control variables
20 DIM B% 15
30 FOR ?B%=250 TO 260
40   PRINT "b";?B%
50   N%=N%+1:IF N%=10 THEN 70
60 NEXT
70 PRINT "stopped"
80 REM After 255 the byte reads 0 and the untruncated sum stays below the limit:
90 REM expect: b250
100 REM expect: b251
110 REM expect: b252
120 REM expect: b253
130 REM expect: b254
140 REM expect: b255
150 REM expect: b0
160 REM expect: b1
170 REM expect: b2
180 REM expect: b3
190 REM expect: stopped
200 FOR ?B%=3 TO 1 STEP -1:PRINT "r";?B%:NEXT:PRINT "r after";?B%
210 REM expect: r3
220 REM expect: r2
230 REM expect: r1
240 REM expect: r after0
250 FOR !(B%+4)=1 TO 3:PRINT "w";!(B%+4):NEXT:PRINT "w after";!(B%+4)
260 REM expect: w1
270 REM expect: w2
280 REM expect: w3
290 REM expect: w after4
300 FOR |(B%+4)=0.5 TO 1.5:PRINT "f";|(B%+4):NEXT
310 REM expect: f0.5
320 REM expect: f1.5
330 FOR ?B%=1.9 TO 2:PRINT "t";?B%:NEXT
340 REM expect: t1
350 REM expect: t2
