10 REM CASE statements whose WHEN lists hold numbers written out, run many times: integer and
20 REM float values both ways, negative numbers, several values in one WHEN, no OTHERWISE, and
30 REM a CASE table that the program rewrites between runs, which must be followed as it stands,
35 REM and the lines traced while a CASE tries its WHEN lists; clauses ending in assignments,
37 REM inside a block IF, traced too.
40 FOR I%=-2 TO 5
50 CASE I% OF
60 WHEN 0,1:PRINT "zero or one ";I%
70 WHEN -1:PRINT "minus one"
80 WHEN 2.0,-2.0:PRINT "two ";I%
90 WHEN 3.5:PRINT "never"
100 OTHERWISE:PRINT "other ";I%
110 ENDCASE
120 NEXT
130 FOR X=-1 TO 2 STEP 0.5
140 CASE X OF
150 WHEN 1,-1:PRINT "one ";X
160 WHEN 0.5:PRINT "half"
170 ENDCASE
180 NEXT
190 REM The table of the CASE in line 320: its first two clauses' bodies swapped after a run.
200 L%=PAGE+4
210 WHILE L%?0+256*L%?1<>320:L%=L%+L%?2+256*L%?3:ENDWHILE
220 T%=L%+L%?4+256*L%?5
230 FOR R%=1 TO 2
240 FOR N%=1 TO 3:PROCc(N%):NEXT
250 IF R%=1 THEN A%=T%!1:B%=A%!12:A%!12=A%!20:A%!20=B%
260 NEXT
265 TRACE ON:PROCc(3):TRACE OFF
270 PRINT ~?T%
272 S%=0:FOR N%=-1 TO 5:PROCarms(N%):NEXT:PRINT S%
274 TRACE ON:PROCarms(1):PROCarms(2):TRACE OFF:PRINT S%
280 END
300 DEF PROCc(N%)
310 PRINT N%;" ";
320 CASE N% OF
330 WHEN 1:PRINT "first"
340 WHEN 2:PRINT "second"
350 OTHERWISE:PRINT "default"
360 ENDCASE
370 ENDPROC
400 DEF PROCarms(N%)
410 IF N%>0 THEN
420 CASE N% MOD 3 OF
430 WHEN 0:S%=S%+1
440 WHEN 1:S%=S%+10
450 OTHERWISE:S%=S%+100
460 ENDCASE
470 ELSE
480 S%=-S%
490 ENDIF
500 ENDPROC
1000 REM expect: two -2
1010 REM expect: minus one
1020 REM expect: zero or one 0
1030 REM expect: zero or one 1
1040 REM expect: two 2
1050 REM expect: other 3
1060 REM expect: other 4
1070 REM expect: other 5
1080 REM expect: one -1
1090 REM expect: half
1100 REM expect: one 1
1110 REM expect:          1 first
1120 REM expect:          2 second
1130 REM expect:          3 default
1140 REM expect:          1 second
1150 REM expect:          2 first
1160 REM expect:          3 default
1170 REM expect:          3 [320][330][340][350]default
1180 REM expect: [360][370]        91
1190 REM expect:        221
1200 REM expect: [420][430][440][440][450][470][500][420][430][440][450][460][470][500]       331
