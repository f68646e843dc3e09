10 REM FN calls: one-line and multi-line functions, recursion, strings, nesting
20 PRINT ;FNsq(7)
30 REM expect: 49
40 PRINT ;FNfact(10)
50 REM expect: 3628800
60 PRINT FNcat("ab","cd")
70 REM expect: abcd
80 A$="outer":PRINT FNlocalstr:PRINT A$
90 REM expect: inner local
100 REM expect: outer
110 PRINT ;FNf(2,3)-FNf(3,2)
120 REM expect: -9
130 PRINT ;FNnoargs+FNnoargs
140 REM expect: 84
150 PRINT ;FNsq(FNsq(2))
160 REM expect: 16
170 a=1:b=2:PRINT ;FNswap(b,a)
180 REM expect: 21
190 PRINT ;FNfib(15)
200 REM expect: 610
210 PRINT FNrev("Tolvan")
220 REM expect: navloT
230 PRINT ;FNsum(10)
240 REM expect: 55
250 PRINT ;FNviaproc
260 REM expect: 7
270 S$="keep":PRINT FNparam(S$);S$
280 REM expect: keep!keep
290 PRINT ;FNint(3.7)
300 REM expect: 3
310 PRINT ;FNloop
315 REM expect: 6
320 PRINT ;FNgs
325 REM expect: 12
330 END
1000 DEF FNsq(x)=x*x
1010 DEF FNfact(n%):IF n%<=1 THEN =1 ELSE =n%*FNfact(n%-1)
1020 DEF FNcat(a$,b$)=a$+b$
1030 DEF FNlocalstr:LOCAL A$:A$="inner local":=A$
1040 DEF FNf(a,b)=a*10+b
1050 DEF FNnoargs=42
1060 DEF FNswap(a,b)=a*10+b
1070 DEF FNfib(n%):IF n%<2 THEN =n% ELSE =FNfib(n%-1)+FNfib(n%-2)
1080 DEF FNrev(s$):IF s$="" THEN ="" ELSE =FNrev(MID$(s$,2))+LEFT$(s$,1)
1090 DEF FNsum(n%)
1100 LOCAL t%
1110 WHILE n%>0:t%=t%+n%:n%=n%-1:ENDWHILE
1120 =t%
1130 DEF FNviaproc:PROCsetseven:=99
1140 DEF PROCsetseven:=7
1150 DEF FNparam(p$):p$=p$+"!":=p$
1160 DEF FNint(i%)=i%
1170 DEF FNloop:LOCAL i%,t%:FOR i%=1 TO 3:t%=t%+i%:NEXT:=t%
1180 DEF FNgs:GOSUB 1190:=R%
1190 R%=12:RETURN
