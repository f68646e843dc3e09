10 REM The short forms of an integer variable alone or with a constant, static and dynamic,
20 REM at the edges of each comparison and where the sums wrap; single formals put back after
25 REM numbers and strings are returned.
30 FOR N%=1 TO 3
40 A%=N%
50 PRINT ;N%;A%;" ";N%+5;A%-5;" ";N% AND 2;" ";N%=2;A%>2;N%<2;A%>=2;N%<=2
60 NEXT
70 N%=&7FFFFFFF:A%=-N%-1
80 PRINT ;N%+1;" ";A%-1;" ";N%>-1;" ";A%<=-2147483648
90 DEF FNa(A%)=A%*2
100 DEF FNf(F)=F/2
110 A%=7:F=1.5
120 PRINT FNa(4);" ";A%;" ";FNf(5);" ";F;" ";FNa(FNa(3));" ";A%
130 PRINT FNs(10);" ";A%
135 S$="outer":PRINT FNq("abc");" ";S$;" ";FNq(S$+"!");" ";S$;" ";FNr(3);" ";A%
140 END
150 DEF FNs(A%)
160 IF A%<1 THEN =0
170 =A%+FNs(A%-1)
180 DEF FNq(S$)=S$
190 DEF FNr(A%):IF A%>1 THEN =STR$A%+FNr(A%-1) ELSE ="1"
1000 REM expect: 11 6-4 0 00-10-1
1010 REM expect: 22 7-3 2 -100-1-1
1020 REM expect: 33 8-2 2 0-10-10
1030 REM expect: -2147483648 2147483647 -1 -1
1040 REM expect:          8 7 2.5 1.5 12 7
1050 REM expect:         55 7
1060 REM expect: abc outer outer! outer 321 7
