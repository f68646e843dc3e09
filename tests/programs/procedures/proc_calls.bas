10 REM PROC calls: parameters by value, binding order, recursion
20 PROCgreet
30 REM expect: hello
40 PROCadd(2,3)
50 REM expect: sum5
60 A=1:B=2:PROCorder(B,A):PRINT "outside";A;B
70 REM expect: o21
80 REM expect: outside12
90 X%=5:PROCshadow(10):PRINT "x";X%
100 REM expect: in10
110 REM expect: x5
120 PROCrec(3)
130 REM expect: r3
140 REM expect: r2
150 REM expect: r1
160 PROCmixed(1.9,2,"s")
170 REM expect: i1 f2 ss
180 N$="abc":PROCcopy(N$):PRINT N$
190 REM expect: abcX
200 REM expect: abc
210 DIM D(2):D(1)=7:PROCarray(D()):PRINT "d";D(1)
220 REM expect: d8
230 PROCnest(1)
240 REM expect: n1
250 REM expect: n2
260 REM expect: n3
270 PROCone(2.9):PROCone(-7)
280 REM expect: one2
290 REM expect: one-7
300 PROCcount
310 REM expect: count3
320 END
1000 DEF PROCgreet:PRINT "hello":ENDPROC
1010 DEF PROCadd(a,b):PRINT "sum";a+b:ENDPROC
1020 DEF PROCorder(A,B):PRINT "o";A;B:ENDPROC
1030 DEF PROCshadow(X%):PRINT "in";X%:ENDPROC
1040 DEF PROCrec(n%):IF n%>0 THEN PRINT "r";n%:PROCrec(n%-1)
1050 ENDPROC
1060 DEF PROCmixed(i%,f,s$):PRINT "i";i%;" f";f;" s";s$:ENDPROC
1070 DEF PROCcopy(c$):c$=c$+"X":PRINT c$:ENDPROC
1080 DEF PROCarray(a()):a(1)=a(1)+1:ENDPROC
1090 DEF PROCnest(k%)
1100 PRINT "n";k%
1110 IF k%<3 THEN PROCnest(k%+1)
1120 ENDPROC
1130 DEF PROCone(v%):PRINT "one";v%:ENDPROC
1140 DEF PROCcount
1150 LOCAL i%
1160 FOR i%=1 TO 3:NEXT
1170 PRINT "count";i%-1
1180 ENDPROC
