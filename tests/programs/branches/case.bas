10 REM CASE with integer, float and string values, lists, OTHERWISE and nesting
20 FOR I%=1 TO 4
30   CASE I% OF
40   WHEN 1:PRINT "one"
50   WHEN 2,3
60     PRINT "two or three"
70   OTHERWISE
80     PRINT "other"
90   ENDCASE
100 NEXT
110 REM expect: one
120 REM expect: two or three
130 REM expect: two or three
140 REM expect: other
150 CASE 2 OF
160 WHEN 1.5+0.5:PRINT "float when matches integer"
170 ENDCASE
180 REM expect: float when matches integer
190 CASE 2.5 OF
200 WHEN 2:PRINT "wrong"
210 WHEN 2.5:PRINT "float case"
220 ENDCASE
230 REM expect: float case
240 CASE 3.0 OF
250 WHEN 1,3:PRINT "float case matches integer"
260 ENDCASE
270 REM expect: float case matches integer
280 CASE "b" OF
290 WHEN "a":PRINT "wrong"
300 WHEN "c","b":PRINT "string match"
310 ENDCASE
320 REM expect: string match
330 CASE 9 OF
340 WHEN 1:PRINT "wrong"
350 ENDCASE:PRINT "no match"
360 REM expect: no match
370 CASE 1 OF
380 WHEN 1
390   CASE 2 OF
400   WHEN 1:PRINT "wrong"
410   WHEN 2:PRINT "inner two"
420   ENDCASE
430   PRINT "after inner"
440 WHEN 2:PRINT "wrong"
450 ENDCASE
460 PRINT "done"
470 REM expect: inner two
480 REM expect: after inner
490 REM expect: done
500 A$="x":CASE A$+"y" OF
510 WHEN "x"+"y":PRINT "temporary strings"
520 ENDCASE
530 REM expect: temporary strings
540 CASE A$ OF
550 WHEN FNchange:PRINT "wrong"
560 WHEN "x":PRINT "value kept while WHEN changes it"
570 ENDCASE
580 REM expect: value kept while WHEN changes it
590 N%=0:CASE 1 OF
600 WHEN FNcount,FNcount,FNcount:PRINT "count";N%
610 ENDCASE
620 REM expect: count1
640 PRINT "end"
645 REM expect: end
650 END
660 DEF FNchange:A$="changed":="q"
670 DEF FNcount:N%=N%+1:=1
