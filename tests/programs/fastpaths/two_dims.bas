10 REM Stores into elements of two-dimensional arrays through their decoded forms, in a loop so
20 REM that the forms are in use: =, += and -= into integer and float arrays, arrays of other
30 REM shapes swapped in or made LOCAL, and the errors met, each subscript checked before the
40 REM next is evaluated and nothing stored.
50 DIM M%(2,3),N%(3,1),F(1,2)
60 FOR R%=1 TO 2
70   FOR I%=0 TO 2:FOR J%=0 TO 3:M%(I%,J%)=10*I%+J%:M%(I%,J%)+=R%:NEXT:NEXT
80   F(R%-1,R%)=R%/8:F(1,0)-=R%:F(0,0)+=0.5
90   PRINT M%(0,0);" ";M%(2,3);" ";M%(1,2);" ";F(0,1);" ";F(1,2);" ";F(1,0);" ";F(0,0)
100  SWAP M%(),N%():PROCs(R%):SWAP M%(),N%()
110  PROCl(R%+1,R%)
120 NEXT
130 FOR E%=1 TO 4:PROCe(E%):NEXT
140 END
150 DEF PROCs(R%)
160 ON ERROR LOCAL PRINT "s ";R%;": ";REPORT$;" at ";ERL:ENDPROC
170 M%(R%+1,R%-1)=-R%:PRINT N%(2,3);" ";M%(R%+1,R%-1)
180 ENDPROC
190 DEF PROCl(A%,B%)
200 LOCAL M%()
210 ON ERROR LOCAL PRINT "l ";A%;",";B%;": ";REPORT$;" at ";ERL:ENDPROC
220 DIM M%(A%,B%)
230 M%(A%,B%)=A%*B%:PRINT M%(A%,B%);
240 M%(B%,A%)=1:PRINT " ";M%(B%,A%)
250 ENDPROC
260 DEF PROCe(E%)
270 ON ERROR LOCAL PRINT E%;": ";REPORT$;" at ";ERL:ENDPROC
280 IF E%=1 THEN M%(E%+2,1/0)=1
290 IF E%=2 THEN M%(0,E%+2)=1
300 IF E%=3 THEN M%(1,1)=1 DIV (E%-3)
310 IF E%=4 THEN M%(E%-5,0)+=1
320 ENDPROC
330 REM expect:          1 24 13 0.125 0 -1 0.5
340 REM expect:         24 -1
350 REM expect:          2l 2,1: Array index value of 2 is out of range in reference to 'M%()' at 240
360 REM expect:          2 25 14 0.125 0.25 -3 1
370 REM expect:         25 -2
380 REM expect:          6l 3,2: Array index value of 3 is out of range in reference to 'M%()' at 240
390 REM expect:          1: Array index value of 3 is out of range in reference to 'M%()' at 280
400 REM expect:          2: Array index value of 4 is out of range in reference to 'M%()' at 290
410 REM expect:          3: Division by zero at 300
420 REM expect:          4: Array index value of -1 is out of range in reference to 'M%()' at 310
