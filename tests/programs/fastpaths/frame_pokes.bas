10 REM An argument whose evaluation changes the callee's records: a call inside the argument
20 REM list pokes the second formal's record of PROCp to name another variable, and the
30 REM binding after it goes to the variable the record names then, as the general way binds.
40 q%=&5A5A1234:w%=&5A5A4321:PROCp(0,0)
50 FOR I%=LOMEM TO END STEP 4:IF !I%=&5A5A1234 THEN A%=I%
60 IF !I%=&5A5A4321 THEN B%=I%
70 NEXT
80 FOR I%=LOMEM TO END STEP 4:IF !I%=A% THEN F%=I%
90 NEXT
100 q%=100:w%=1000
110 FOR J%=1 TO 4
120   PROCp(J%,FNpoke(J%)):PRINT ;q%;" ";w%
130 NEXT
140 !F%=A%:X%=FNq(5,FNpoke(1)):PRINT ;X%;" ";q%;" ";w%
150 !F%=A%:PROCp(1,FNpoke(9)+FNpoke(2)):PRINT ;q%;" ";w%
160 END
200 DEF PROCp(n%,q%):PRINT ;n%;" ";q%;" ";w%;" ";:ENDPROC
210 DEF FNq(n%,q%)=n%*100+q%+w%
220 DEF FNpoke(k%):IF k% MOD 2 THEN !F%=B% ELSE !F%=A%
230 =k%*10
1000 REM expect: 0 0 1515864865 1 100 10 100 1000
1010 REM expect: 2 20 1000 100 1000
1020 REM expect: 3 100 30 100 1000
1030 REM expect: 4 40 1000 100 1000
1040 REM expect: 1510 100 1000
1050 REM expect: 1 110 1000 100 1000
