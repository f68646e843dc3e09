10 REM PROC calls made through their decoded forms: arguments of every kind, formals that are
20 REM also arguments, conversions, errors trapped inside and around them, TRACE and recursion.
30 A%=3:B%=4:x%=5:y=2.5:z%=-7
40 FOR I%=1 TO 2
50   PROCk(A%,x%,y,0,1,7,300,100000):PROCf(0.0,1.0,1.5E3,7,x%,A%):PROCm(1,2,3,4,5,6,7,8,9)
60   PROCi(A%,y):PROCi(x%,x%):PROCi(I%*2,-y)
70   PROCswap(B%,A%):PROCswap(A%,A%):PRINT ;A%;" ";B%
80   PROCtwice(z%,z%):PRINT ;z%
90 NEXT
100 ON ERROR PRINT "error ";ERR;" at ";ERL;": ";REPORT$;" A%=";A%;" B%=";B%:GOTO 110
105 PROCswap(1E10,-3E9):PRINT
110 ON ERROR PRINT "error ";ERR;" at ";ERL;": ";REPORT$;" A%=";A%;" B%=";B%:GOTO 130
120 PROCswap(B%,1/0)
130 ON ERROR OFF:PROCswap(0.9,-2.7):PRINT:PROCtrap(5):PROCtrap(0):PRINT ;A%;" ";y
140 TRACE PROC:PROCi(A%,y):TRACE OFF:PRINT
150 D%=0:PROCdeep(1,y):PRINT ;D%;" ";A%;" ";y
160 END
200 DEF PROCk(a%,b%,c,d%,e%,f%,g%,h%)
210 PRINT ;a%;" ";b%;" ";c;" ";d%;" ";e%;" ";f%;" ";g%;" ";h%
220 ENDPROC
221 DEF PROCf(a,b,c,d,e,f)
222 PRINT ;a;" ";b;" ";c;" ";d;" ";e;" ";f
223 ENDPROC
224 DEF PROCm(a%,b%,c%,d%,e%,f%,g%,h%,i%)
225 PRINT ;a%+b%+c%+d%+e%+f%+g%+h%+i%
226 ENDPROC
230 DEF PROCi(n%,f)
240 PRINT ;n%;" ";f
250 ENDPROC
260 DEF PROCswap(A%,B%)
270 PRINT ;A%;" ";B%;" ";
280 ENDPROC
290 DEF PROCtwice(z%,w%)
300 PRINT ;z%;" ";w%;" ";
310 z%=z%*10
320 ENDPROC
330 DEF PROCtrap(A%)
340 LOCAL y
350 ON ERROR LOCAL PRINT "trapped ";ERR;" at ";ERL;" A%=";A%:ENDPROC
360 y=100 DIV A%:PRINT ;y
370 ENDPROC
400 DEF PROCdeep(A%,y)
410 LOCAL g
420 D%=A%:IF A%<500 THEN PROCdeep(A%+1,y*2)
430 ENDPROC
1000 REM expect: 3 5 2.5 0 1 7 300 100000
1010 REM expect: 0 1 1500 7 5 3
1020 REM expect: 45
1030 REM expect: 3 2.5
1040 REM expect: 5 5
1050 REM expect: 2 -2.5
1060 REM expect: 4 3 3 3 3 4
1070 REM expect: -7 -7 -7
1080 REM expect: 3 5 2.5 0 1 7 300 100000
1090 REM expect: 0 1 1500 7 5 3
1100 REM expect: 45
1110 REM expect: 3 2.5
1120 REM expect: 5 5
1130 REM expect: 4 -2.5
1140 REM expect: 4 3 3 3 3 4
1150 REM expect: -7 -7 -7
1160 REM expect: error 20 at 105: Number is out of range A%=3 B%=4
1170 REM expect: error 18 at 120: Division by zero A%=3 B%=4
1180 REM expect: 0 -2 
1190 REM expect: 20
1200 REM expect: trapped 18 at 360 A%=0
1210 REM expect: 3 2.5
1220 REM expect: ==>PROCi 3 2.5
1230 REM expect: PROCi--> 
1240 REM expect: 500 3 2.5
