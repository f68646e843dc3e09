10 REM RETURN parameters: value-result into variables, indirection and $ places
20 y=1:PROCinc(y):PRINT "y";y
30 REM expect: y2
40 y=1.5:PROCincint(y):PRINT "y";y
50 REM expect: y2
60 DIM P% 40:$P%="old":PROCnew($P%):PRINT $P%;"|";?(P%+3)
70 REM expect: new|13
80 z=0:PROCtwo(z,z):PRINT "z";z
90 REM expect: z1
100 x=5:PROCsame(x):PRINT "x";x
110 REM expect: x10
120 s$="abc":PROCstr(s$):PRINT s$
130 REM expect: abcdef
140 n%=3:PRINT ;FNdbl(n%):PRINT "n";n%
150 REM expect: 6
160 REM expect: n6
170 ?(P%+20)=65:PROCincint(?(P%+20)):PRINT "byte";?(P%+20)
180 REM expect: byte66
190 !(P%+24)=1000:PROCincint(!(P%+24)):PRINT "word";!(P%+24)
200 REM expect: word1001
210 A%=41:PROCincint(A%):PRINT "static";A%
220 REM expect: static42
230 q$="":PROCfill(q$,3):PRINT q$
240 REM expect: ***
250 DIM R(2):PROCarr(R()):PRINT "r";R(2)
260 REM expect: r5
290 END
300 DEF PROCinc(RETURN v):v=v+1:ENDPROC
310 DEF PROCincint(RETURN v%):v%=v%+1:ENDPROC
320 DEF PROCnew(RETURN a$):a$="new":ENDPROC
330 DEF PROCtwo(RETURN x,RETURN y):x=1:y=2:ENDPROC
340 DEF PROCsame(RETURN x):x=x*2:ENDPROC
350 DEF PROCstr(RETURN t$):t$=t$+"def":ENDPROC
360 DEF FNdbl(RETURN v%):v%=v%*2:=v%
370 DEF PROCfill(RETURN f$,n%):f$=STRING$(n%,"*"):ENDPROC
380 DEF PROCarr(RETURN a()):a(2)=5:ENDPROC
