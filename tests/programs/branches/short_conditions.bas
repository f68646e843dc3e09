10 REM Single-line IF and UNTIL whose conditions are a variable, or a variable compared with a
20 REM constant, run many times: both branches, a branch to a line number, and TRACE of them;
25 REM ENDWHILE and block IF the same, nested and traced.
30 FOR I%=1 TO 6
40 IF I%>4 THEN PRINT "big ";I% ELSE IF I% THEN PRINT "small ";I%
50 IF I%=3 THEN 70
60 PRINT "not three"
70 IF I% MOD 2 THEN PRINT "odd" ELSE PRINT "even"
80 NEXT
90 J%=0:REPEAT J%+=2:UNTIL J%>=7:PRINT J%
100 J%=0:REPEAT:J%+=1:UNTIL J%<>0:PRINT J%
110 TRACE ON
120 J%=0:REPEAT
130 J%+=1:IF J%<2 THEN 150
140 PRINT "two";
150 UNTIL J%>=2
160 TRACE OFF:PRINT
170 TRACE GOTO:FOR K%=1 TO 2:IF K%=1 THEN 190
180 PRINT "k";K%;
190 NEXT:TRACE OFF:PRINT
200 I%=0:WHILE I%<3:J%=0
210 WHILE J%<=I%:PRINT ;I%;J%;" ";:J%+=1:ENDWHILE
220 I%+=1:ENDWHILE:PRINT
230 I%=5:WHILE I%<3:PRINT "never":ENDWHILE:PRINT I%
240 TRACE ON:I%=0
250 WHILE I%<2:I%+=1
260 ENDWHILE:TRACE OFF:PRINT
300 FOR I%=1 TO 4
310 IF I%>2 THEN
320 IF I% MOD 2 THEN
330 PRINT "odd big ";I%
340 ELSE
350 PRINT "even big ";I%
360 ENDIF
370 ELSE
380 PRINT "small ";I%
390 ENDIF
400 NEXT
410 TRACE ON:FOR I%=2 TO 3
420 IF I%<3 THEN
430 PRINT "in";
440 ENDIF
450 NEXT:TRACE OFF:PRINT
1000 REM expect: small 1
1010 REM expect: not three
1020 REM expect: odd
1030 REM expect: small 2
1040 REM expect: not three
1050 REM expect: even
1060 REM expect: small 3
1070 REM expect: odd
1080 REM expect: small 4
1090 REM expect: not three
1100 REM expect: even
1110 REM expect: big 5
1120 REM expect: not three
1130 REM expect: odd
1140 REM expect: big 6
1150 REM expect: not three
1160 REM expect: even
1170 REM expect:          8
1180 REM expect:          1
1190 REM expect: [120][130][150][130][140]two[150][160]
1200 REM expect: [170->190][190->170][170->180]k2
1210 REM expect: 00 10 11 20 21 22 
1220 REM expect:          5
1230 REM expect: [250][260][250][260]
1240 REM expect: small 1
1250 REM expect: small 2
1260 REM expect: odd big 3
1270 REM expect: even big 4
1280 REM expect: [420][430]in[440][450][420][450]
