10 REM FN calls made through their decoded forms: no formal, an integer or a float formal, the
20 REM argument converted, numbers and strings returned, errors raised and trapped inside and
30 REM around them with their ERL, TRACE, recursion, and '=' reached under a loop or a PROC.
40 N%=-1:X=-1.5:A%=3
50 FOR I%=1 TO 2
60   PRINT FNk;" ";FNi(A%+1);" ";FNi(2.75);" ";FNf(A%);" ";FNf(X/2);" ";FNs(A%);" ";N%;" ";X
70   PRINT FNfib(12);" ";FNsum(4);" ";FNloop(3);" ";FNviap(5);" ";N%
80 NEXT
90 PRINT FNh(-2147483648.0);" ";FNh(2147483647.4);" ";FNh(-7.9)
100 ON ERROR PRINT "error ";ERR;" at ";ERL;": ";REPORT$;" N%=";N%:GOTO 120
110 PRINT FNh(1E10)
120 ON ERROR PRINT "error ";ERR;" at ";ERL;": ";REPORT$;" N%=";N%:GOTO 140
130 PRINT FNdiv(0)
140 ON ERROR OFF:PRINT FNtrap(0);" ";FNtrap(4);" ";N%
150 TRACE PROC:PRINT FNi(1)+FNk:TRACE OFF
160 PRINT FNdeep(1);" ";N%
170 END
200 DEF FNk=42
210 DEF FNi(N%)=N%*2
220 DEF FNf(X)
230 IF X<0 THEN =X-0.25
240 =X*3
250 DEF FNs(N%)=STRING$(N%,"s")+STR$N%
260 DEF FNfib(N%)
270 IF N%<2 THEN =N%
280 =FNfib(N%-1)+FNfib(N%-2)
290 DEF FNsum(N%):IF N%=0 THEN =0 ELSE =N%+FNsum(N%-1)
300 DEF FNloop(N%)
310 LOCAL J%
320 FOR J%=1 TO 10:IF J%=N% THEN =J%*100
330 NEXT
340 =-1
350 DEF FNviap(N%):PROCset(N%)
360 =0
370 DEF PROCset(M%):=M%+N%
380 DEF FNdiv(N%)
390 =10 DIV N%
400 DEF FNtrap(N%)
410 ON ERROR LOCAL =-N%-1
420 =100 DIV N%
430 DEF FNdeep(N%):IF N%<2000 THEN =FNdeep(N%+1) ELSE =N%
440 DEF FNh(N%)=N%
1000 REM expect:         42 8 4 9 -1 sss3 -1 -1.5
1010 REM expect:        144 10 300 10 -1
1020 REM expect:         42 8 4 9 -1 sss3 -1 -1.5
1030 REM expect:        144 10 300 10 -1
1040 REM expect: -2147483648 2147483647 -7
1050 REM expect: error 20 at 110: Number is out of range N%=-1
1060 REM expect: error 18 at 390: Division by zero N%=-1
1070 REM expect:         -1 25 -1
1080 REM expect: ==>FNi FNi--> ==>FNk FNk-->         44
1090 REM expect:       2000 -1
