10 REM Whole-array +, - and * with float arrays on either side, combined as doubles straight into
20 REM the result: with arrays and numbers, temporaries updated in place, two dimensions, an array
25 REM with itself, and results beyond the range of floats.
30 DIM A(3),B(3),C(3),M(1,2),N(1,2)
40 A()=0.5,-1.25,3,1E300:B()=2,0.1,-3,1E10:M()=1,2,3,4,5,6:N()=0.5
50 FOR R%=1 TO 9
60   C()=0
70   IF R%=1 THEN C()=A()+B()
80   IF R%=2 THEN C()=A()-B()
90   IF R%=3 THEN C()=A()*B()
100  IF R%=4 THEN C()=A()*3+0.25
110  IF R%=5 THEN C()=2-A()
120  IF R%=6 THEN C()=(A()+B())*(B()-A())
130  IF R%=7 THEN C()=1.5*A()-B()*A()
140  IF R%=8 THEN M()=M()*N()-1:PRINT M(0,0);" ";M(1,2);" ";SUM(M())
150  IF R%=9 THEN C()=A():C()=C()*C()-C()
160  PRINT C(0);" ";C(1);" ";C(2);" ";C(3)
170 NEXT
180 REM expect:        2.5 -1.15 0 1E+300
190 REM expect:       -1.5 -1.35 6 1E+300
200 REM expect:          1 -0.125 -9 INF
210 REM expect:       1.75 -3.5 9.25 3E+300
220 REM expect:        1.5 3.25 -1 -1E+300
230 REM expect:       3.75 -1.5525 -0 -INF
240 REM expect:      -0.25 -1.75 13.5 -INF
250 REM expect:       -0.5 2 4.5
260 REM expect:          0 0 0 0
270 REM expect:      -0.25 2.8125 6 INF
