10 REM LOCAL statements of plain variables, run from their decoded forms: at the start of a body
20 REM (made with the call), inside loops, with TRACE on, repeated names, and reached outside a PROC.
30 A%=1:b%=2:c=3.5
40 FOR I%=1 TO 3:PROCl(I%):NEXT:PRINT ;A%;" ";b%;" ";c
50 PROCloop:PRINT ;A%;" ";b%;" ";c
60 TRACE ON:PROCl(9):TRACE OFF:PRINT
70 PROCtwice:PRINT ;A%;" ";b%
80 ON ERROR PRINT REPORT$;" at ";ERL:END
90 GOTO 210
100 DEF PROCl(n%)
110 LOCAL A%,b%,c
120 PRINT ;A%;" ";b%;" ";c;" ";:A%=n%:b%=n%*2:c=n%/4:PRINT ;A%;" ";b%;" ";c
130 ENDPROC
140 DEF PROCloop
150 FOR J%=1 TO 3
160 LOCAL A%,c
170 A%=A%+J%:c=c+J%/2:PRINT ;A%;" ";c
180 NEXT
190 ENDPROC
200 DEF PROCtwice
210 LOCAL A%,A%,b%:A%=5:b%=6:PRINT ;A%;" ";b%
220 ENDPROC
1000 REM expect: 0 0 0 1 2 0.25
1010 REM expect: 0 0 0 2 4 0.5
1020 REM expect: 0 0 0 3 6 0.75
1030 REM expect: 1 2 3.5
1040 REM expect: 1 0.5
1050 REM expect: 2 1
1060 REM expect: 3 1.5
1070 REM expect: 1 2 3.5
1080 REM expect: [120]0 0 0 9 18 2.25
1090 REM expect: [130]
1100 REM expect: 5 6
1110 REM expect: 1 2
1120 REM expect: LOCAL found outside a PROC or FN at 210
