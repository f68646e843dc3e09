10 REM Block IF with ELSE, ELSE IF chains and nested blocks
20 A%=1:B%=0
30 IF A% THEN
40   PRINT "block true"
50 ELSE
60   PRINT "wrong"
70 ENDIF
80 REM expect: block true
90 IF B% THEN
100   PRINT "wrong"
110 ELSE
120   PRINT "block false"
130 ENDIF
140 REM expect: block false
150 FOR I%=1 TO 4
160   IF I%=1 THEN
170     PRINT "one"
180   ELSE IF I%=2 THEN
190     PRINT "two"
200   ELSE IF I%=3 THEN
210     PRINT "three"
220   ELSE
230     PRINT "other"
240   ENDIF
250   ENDIF
260   ENDIF
270 NEXT
280 REM expect: one
290 REM expect: two
300 REM expect: three
310 REM expect: other
320 IF A% THEN
330   IF B% THEN
340     PRINT "wrong"
350   ELSE
360     PRINT "inner else"
370   ENDIF
380   PRINT "outer true"
390 ELSE
400   PRINT "wrong"
410 ENDIF
420 REM expect: inner else
430 REM expect: outer true
440 IF B% THEN
450   IF A% THEN
460     PRINT "wrong"
470   ENDIF
480 ENDIF
490 PRINT "skipped nested"
500 REM expect: skipped nested
510 IF B% THEN
520   PRINT "wrong"
530 ENDIF:PRINT "after endif colon"
540 REM expect: after endif colon
550 FOR I%=1 TO 2
560   IF I%=2 THEN
570     PRINT "second"
580   ENDIF
590 NEXT
600 REM expect: second
610 IF B% THEN
620   PRINT "wrong"
630 ENDIF
640 IF A% THEN
650   PRINT "no else"
660 ENDIF
670 REM expect: no else
