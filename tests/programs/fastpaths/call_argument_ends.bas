10 REM What follows a call's last argument is reported the same by a call's first run and by its
20 REM compiled frame on the runs after: a single integer formal wants its ')' at once
30 ON ERROR PRINT "error at ";ERL;": ";REPORT$ : GOTO 100
100 T%+=1 : ON T% GOTO 110,120,130,140,150,160 ELSE END
110 FOR K%=1 TO 2 : PRINT FNi(1 > 2 < 3) : NEXT
120 FOR K%=1 TO 2 : PRINT FNi(K%, 2) : NEXT
130 FOR K%=1 TO 2 : PRINT FNf(1 > 2 < 3) : NEXT
140 FOR K%=1 TO 2 : PRINT FNtwo(K%, 1 > 2 < 3) : NEXT
150 FOR K%=1 TO 2 : PROCi(1 > 2 < 3) : NEXT
160 FOR K%=1 TO 2 : PRINT FNi(K% > 1) : NEXT
170 GOTO 100
200 DEF FNi(N%)=N%*2
210 DEF FNf(N)=N*2
220 DEF FNtwo(A%, B%)=A%+B%
230 DEF PROCi(N%) : PRINT N% : ENDPROC
300 REM expect: error at 110: ')' missing
310 REM expect: error at 120: There are too many parameters in the call to 'FNi'
320 REM expect: error at 130: ',' or ')' expected
330 REM expect: error at 140: ',' or ')' expected
340 REM expect: error at 150: ')' missing
350 REM expect:          0
360 REM expect:         -2
