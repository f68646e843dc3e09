10 REM Single-line IF: with and without THEN, with ELSE, line numbers as destinations
20 A%=1:B%=0
30 IF A% PRINT "no then"
40 REM expect: no then
50 IF A% THEN PRINT "then"
60 REM expect: then
70 IF B% THEN PRINT "wrong" ELSE PRINT "else"
80 REM expect: else
90 IF A% THEN PRINT "t1":PRINT "t2" ELSE PRINT "e1":PRINT "e2"
100 REM expect: t1
110 REM expect: t2
120 IF B% THEN PRINT "t1":PRINT "t2" ELSE PRINT "e1":PRINT "e2"
130 REM expect: e1
140 REM expect: e2
150 IF 0.5 THEN PRINT "wrong" ELSE PRINT "truncated"
160 REM expect: truncated
170 IF -0.5 PRINT "wrong" ELSE PRINT "negative truncated"
180 REM expect: negative truncated
190 IF 1.5 THEN PRINT "one and a half"
200 REM expect: one and a half
210 FOR I%=1 TO 3:IF I%=2 THEN PRINT "two" ELSE PRINT "not two";I%
220 NEXT
230 REM expect: not two1
240 REM expect: two
250 REM expect: not two3
260 IF A% THEN 300 ELSE 400
270 PRINT "wrong"
300 PRINT "line 300":IF B% THEN 300 ELSE 500
400 PRINT "wrong"
500 PRINT "line 500"
510 REM expect: line 300
520 REM expect: line 500
530 IF A% ELSE PRINT "wrong"
540 IF B% ELSE PRINT "direct else"
550 REM expect: direct else
560 IF A% THEN IF B% THEN PRINT "wrong" ELSE PRINT "nested else"
570 REM expect: nested else
580 IF "A"="A" THEN PRINT "string compare"
590 REM expect: string compare
600 IF B% THEN PRINT "wrong"
610 PRINT "next line"
620 REM expect: next line
630 FOR I%=1 TO 2:IF I%=1 THEN 650
640 PRINT "skip";I%
650 NEXT
660 REM expect: skip2
