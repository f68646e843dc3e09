10 REM REPEAT ... UNTIL and WHILE ... ENDWHILE
20 REPEAT:N%=N%+1:PRINT "r";N%:UNTIL N%=3
30 REM expect: r1
40 REM expect: r2
50 REM expect: r3
60 REPEAT UNTIL TRUE:PRINT "once"
70 REM expect: once
80 X=0:REPEAT X=X+0.5:UNTIL X
90 PRINT "x";X
100 REM expect: x1
110 N%=0:WHILE N%<3:N%=N%+1:PRINT "w";N%:ENDWHILE
120 REM expect: w1
130 REM expect: w2
140 REM expect: w3
150 WHILE 0.9:PRINT "never":ENDWHILE:PRINT "skipped"
160 REM expect: skipped
170 WHILE FALSE
180   WHILE TRUE
190     PRINT "inner"
200   ENDWHILE
210 ENDWHILE
220 PRINT "past nested"
230 REM expect: past nested
240 I%=0:WHILE I%<2:J%=0:WHILE J%<2:PRINT "p";I%;J%:J%=J%+1:ENDWHILE:I%=I%+1:ENDWHILE
250 REM expect: p00
260 REM expect: p01
270 REM expect: p10
280 REM expect: p11
290 FOR K%=1 TO 2:WHILE K%>5:PRINT "no":ENDWHILE:PRINT "k";K%:NEXT
300 REM expect: k1
310 REM expect: k2
320 M%=0:REPEAT:REPEAT:M%=M%+1:UNTIL M% MOD 2=0:PRINT "m";M%:UNTIL M%>=4
330 REM expect: m2
340 REM expect: m4
350 N%=0
360 REPEAT
370   N%=N%+1
380 UNTIL N%=5
390 PRINT "lines";N%
400 REM expect: lines5
410 N%=0
420 WHILE N%<4
430   N%=N%+2
440 ENDWHILE
450 PRINT "while lines";N%
460 REM expect: while lines4
