10 REM Calls whose frames are put back in one step and those that need the general way: LOCALs
20 REM of every kind, RETURN parameters, ENDPROC inside a loop, errors trapped inside an FN and
30 REM raised by an argument, and '=' reached from a PROC called by an FN.
40 A%=1:B=2.5:C$="c":D%=4:E=5
50 PROCl(10):PRINT ;A%;" ";B;" ";C$;" ";D%;" ";E
60 PRINT FNl(3);" ";A%;" ";B;" ";C$;" ";D%;" ";E
70 PROCr(A%,B,C$):PRINT ;A%;" ";B;" ";C$
80 PROCloop:PRINT ;A%;" ";D%
90 PRINT FNtrap(0);" ";FNtrap(2);" ";A%
100 ON ERROR LOCAL PRINT "caller: ";REPORT$;" ";A%;" ";D%:GOTO 120
110 PRINT FNl(1/0)
120 ON ERROR OFF
130 PRINT FNouter(6);" ";A%;" ";D%
140 PRINT FNfib(15)
150 END
200 DEF PROCl(N%)
210 LOCAL A%,B,C$,D%,E
220 A%=N%:B=N%/4:C$=STRING$(N%,"x"):D%=-N%:E=N%*N%
230 PRINT ;A%;" ";B;" ";C$;" ";D%;" ";E
240 ENDPROC
250 DEF FNl(N%)
260 LOCAL C$,A%,B
270 A%=N%*2:B=N%+0.5:C$="y"+STR$N%
280 =A%+B+LEN C$
290 DEF PROCr(RETURN X%,RETURN Y,RETURN Z$)
300 LOCAL A%
310 A%=99:X%=X%+1:Y=Y*2:Z$=Z$+"z"
320 ENDPROC
330 DEF PROCloop
340 LOCAL A%
350 FOR A%=1 TO 3
360 LOCAL D%
370 D%=A%:IF A%=2 THEN ENDPROC
380 NEXT
390 ENDPROC
400 DEF FNtrap(N%)
410 LOCAL A%
420 ON ERROR LOCAL =-A%
430 A%=N%+7
440 =100 DIV N%
450 DEF FNouter(N%)
460 LOCAL D%
470 D%=N%
480 PROCinner(N%)
490 =0
500 DEF PROCinner(M%)
510 LOCAL A%
520 A%=M%
530 =A%*D%
540 DEF FNfib(N%)
550 IF N%<2 THEN =N%
560 =FNfib(N%-1)+FNfib(N%-2)
1000 REM expect: 10 2.5 xxxxxxxxxx -10 100
1010 REM expect: 1 2.5 c 4 5
1020 REM expect:       11.5 1 2.5 c 4 5
1030 REM expect: 2 5 cz
1040 REM expect: 2 4
1050 REM expect:         -7 50 2
1060 REM expect: caller: Division by zero 2 4
1070 REM expect:         36 2 4
1080 REM expect:        610
