10 REM FOR loops over integer and float control variables, and NEXT with lists
20 FOR I%=1 TO 3:PRINT "a";I%:NEXT
30 REM expect: a1
40 REM expect: a2
50 REM expect: a3
60 FOR I%=5 TO 1:PRINT "once";I%:NEXT:PRINT "after";I%
70 REM expect: once5
80 REM expect: after6
90 FOR I%=10 TO 1 STEP -4:PRINT "d";I%:NEXT I%:PRINT "left";I%
100 REM expect: d10
110 REM expect: d6
120 REM expect: d2
130 REM expect: left-2
140 FOR I%=1 TO 2.9:PRINT "t";I%:NEXT
150 REM expect: t1
160 REM expect: t2
170 FOR X=1 TO 2 STEP 0.5:PRINT "x";X:NEXT:PRINT "x after";X
180 REM expect: x1
190 REM expect: x1.5
200 REM expect: x2
210 REM expect: x after2.5
220 FOR X=1 TO 2.9 STEP 1:PRINT "y";X:NEXT X
230 REM expect: y1
240 REM expect: y2
250 FOR X=3 TO 1 STEP -1.5:PRINT "z";X:NEXT
260 REM expect: z3
270 REM expect: z1.5
280 FOR I%=1 TO 2:FOR J%=1 TO 2:PRINT "n";I%;J%:NEXT J%,I%
290 REM expect: n11
300 REM expect: n12
310 REM expect: n21
320 REM expect: n22
330 FOR I%=1 TO 2:FOR J%=1 TO 2:PRINT "m";I%;J%:NEXT,
340 REM expect: m11
350 REM expect: m12
360 REM expect: m21
370 REM expect: m22
380 FOR I%=1 TO 3
390   PRINT "multi";I%
400 NEXT
410 REM expect: multi1
420 REM expect: multi2
430 REM expect: multi3
440 FOR A%=1 TO 3:NEXT:PRINT "static";A%
450 REM expect: static4
460 FOR I=1 TO 3:NEXT:PRINT "float";I
470 REM expect: float4
480 FOR I%=1 TO 3 STEP 1:NEXT:PRINT "step one";I%
490 REM expect: step one4
500 FOR I%=-3 TO -1:S%=S%+I%:NEXT:PRINT "sum";S%
510 REM expect: sum-6
