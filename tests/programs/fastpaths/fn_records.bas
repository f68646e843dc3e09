10 REM The formal's record of an FN called through its decoded form is poked between calls: the
20 REM call binds through the record as it is then, as the general way does.
30 q%=&5A5A1234:w%=&5A5A4321:PRINT FNv(1)
40 FOR I%=LOMEM TO END STEP 4:IF !I%=&5A5A1234 THEN A%=I%
50 IF !I%=&5A5A4321 THEN B%=I%
60 NEXT
70 FOR I%=LOMEM TO END STEP 4:IF !I%=A% THEN F%=I%
80 NEXT
90 q%=100:w%=1000
100 FOR J%=1 TO 3
110   PRINT FNv(5);" ";q%;" ";w%
120   IF J%=1 THEN !F%=B% ELSE !F%=A%
130 NEXT
140 !(F%-4)=5:PRINT FNv(6)
150 DEF FNv(q%)=q%+w%
1000 REM expect: 1515864866
1010 REM expect:       1005 100 1000
1020 REM expect:        105 100 1000
1030 REM expect:       1005 100 1000
1040 REM expect error: Type mismatch: string wanted for PROC/FN parameter no. 1 at line 140
