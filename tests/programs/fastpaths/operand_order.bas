10 REM Of two operands that would both fail, the left one's error is reported, by the decoded
20 REM forms (the second time round each loop) as by the general evaluator (the first time)
30 ON ERROR PRINT "error at ";ERL;": ";REPORT$ : GOTO 100
40 DIM A%(3) : Z%=0 : BIG=3E9
100 T%+=1 : ON T% GOTO 110,120,130,140,150,160,170,180,190,200,210,220 ELSE END
110 FOR R%=1 TO 2 : X%=(R%*1500000*1000)+(1 DIV (R%-2)) : NEXT
120 FOR R%=1 TO 2 : X%=(R%*1500000*1000)-(1 DIV (R%-2)) : NEXT
130 FOR R%=1 TO 2 : X%=(1 DIV (R%-2))+(R%*1500000*1000) : NEXT
140 FOR R%=1 TO 2 : X%=(R%*1500000*1000)*(1 MOD (R%-2)) : NEXT
150 FOR R%=1 TO 2 : E%=(R%*1500000*1000)=(1 DIV (R%-2)) : NEXT
160 FOR R%=1 TO 2 : X%=(R%*1500000*1000) DIV (1 DIV (R%-2)) : NEXT
170 FOR R%=1 TO 2 : X%=(R%*1500000*1000) AND (1 DIV (R%-2)) : NEXT
180 FOR R%=1 TO 2 : PRINT (BIG*(R%-1)) DIV (1 DIV (R%-2)) : NEXT
190 FOR R%=1 TO 2 : A%((R%-1)*BIG)=(1 DIV (R%-2)) : NEXT
200 FOR R%=1 TO 2 : X%=(R%-1)*BIG+(1 DIV (R%-2)) : NEXT
210 FOR R%=1 TO 2 : X=SQR(1-R%*2)+(1 DIV (R%-2)) : NEXT
220 FOR R%=1 TO 2 : PRINT (R%*1500000*1000)+(1 DIV (R%-2)) : NEXT
9000 REM expect: error at 110: Number is out of range
9010 REM expect: error at 120: Number is out of range
9020 REM expect: error at 130: Division by zero
9030 REM expect: error at 140: Number is out of range
9040 REM expect: error at 150: Number is out of range
9050 REM expect: error at 160: Number is out of range
9060 REM expect: error at 170: Number is out of range
9070 REM expect:          0
9080 REM expect: error at 180: Division by zero
9090 REM expect: error at 190: Number is out of range
9100 REM expect: error at 200: Division by zero
9110 REM expect: error at 210: Tried to take square root of a negative number
9120 REM expect: 1499999999
9130 REM expect: error at 220: Number is out of range
