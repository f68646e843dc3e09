10 REM An FN's '=' of two FN calls joined by an operator: numbers of both kinds, strings joined,
20 REM a comparison, the string kept across the second call, a type error and an error trapped in
30 REM the second call, each as the expression loop gives them.
40 A%=7
50 FOR I%=1 TO 2
60   PRINT FNsum(A%);" ";FNmix(A%);" ";FNcat(3);" ";FNlt(2);" ";FNgt(2);" ";FNpow(3)
65   PRINT FNdiff(4);" ";FNwrap(&7FFFFFFF);" ";FNwrap(-&7FFFFFFF)
70 NEXT
80 ON ERROR PRINT "error ";ERR;" at ";ERL;": ";REPORT$:GOTO 100
90 PRINT FNbad(1)
100 J%=J%+1:IF J%<2 THEN 80
110 ON ERROR OFF:PRINT FNtrap(1);" ";FNtrap(0);" ";FNtrap(2);" ";FNtrap(0)
120 END
200 DEF FNsum(N%):IF N%<2 THEN =N%
210 =FNsum(N%-1)+FNsum(N%-2)
220 DEF FNmix(N%)
230 IF N%<1 THEN =0.5
240 =FNmix(N%-1)-FNint(N%)
250 DEF FNint(N%)=N%*3
260 DEF FNcat(N%):IF N%=0 THEN ="."
270 =FNs(N%)+FNcat(N%-1)
280 DEF FNs(N%)=STRING$(N%,"ab")
290 DEF FNlt(N%)=FNint(N%)<FNint(N%+1)
300 DEF FNgt(N%)
310 =FNint(N%)>FNint(N%+1)
320 DEF FNpow(N%)
330 =FNint(N%)^FNhalf(N%)
340 DEF FNhalf(N%)=N%/2
350 DEF FNbad(N%)
360 =FNs(N%)+FNint(N%)
370 DEF FNtrap(N%)
380 ON ERROR LOCAL =-1
390 =FNint(N%)+FNdiv(N%)
400 DEF FNdiv(N%)=6 DIV N%
410 DEF FNdiff(N%):IF N%<1 THEN =0
420 =FNint(N%)-FNdiff(N%-1)
430 DEF FNwrap(N%)=FNsame(N%)+FNsame(N%)
440 DEF FNsame(N%)=N%
1000 REM expect:         13 -83.5 abababababab. -1 0 27
1010 REM expect:          6 -2 2
1020 REM expect:         13 -83.5 abababababab. -1 0 27
1030 REM expect:          6 -2 2
1040 REM expect: error 6 at 360: Type mismatch: number wanted
1050 REM expect: error 6 at 360: Type mismatch: number wanted
1060 REM expect:          9 -1 9 -1
