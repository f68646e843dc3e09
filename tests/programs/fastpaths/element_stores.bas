10 REM Stores into array elements at the start of a statement, each run twice so that the
20 REM second run finds its references resolved: =, += and -= into integer and float elements,
30 REM values of the other type, a 2-D array, an indirection after an element, values only the
40 REM general evaluator can give, and the errors of a bad subscript or value.
50 DIM A%(3),F(3),M%(2,2),S$(2),B% 8
60 FOR R%=1 TO 2
70   A%(1)=7:A%(1)+=3:A%(2)=A%(1)*2:A%(2)-=1:A%(3)=2.75:A%(0)=B%:A%(0)?1=R%
80   F(1)=7:F(1)+=0.25:F(2)=F(1)/2:F(2)-=1:F(3)=A%(2)
90   M%(1,2)=5:M%(2,1)=M%(1,2)+R%:S$(R%)="s"+STR$R%:A%(R%)=FNtwice(R%)+A%(R%)
100  PRINT B%?1;" ";A%(1);" ";A%(2);" ";A%(3);" ";F(1);" ";F(2);" ";F(3);" ";M%(2,1);" ";S$(R%)
110 NEXT
120 ON ERROR PRINT REPORT$;" at ";ERL:GOTO 140
130 E%=0
140 E%+=1:IF E%=1 THEN A%(4)=1
150 IF E%=2 THEN A%(E%-3)=1
160 IF E%=3 THEN A%(1)="x"
170 IF E%=4 THEN F(1)+=1/0
180 IF E%=5 THEN A%(1)*2
190 IF E%<6 THEN 140
200 PRINT A%(1)
210 END
220 DEF FNtwice(N%)=2*N%
230 REM expect:          1 12 19 2 7.25 2.625 19 6 s1
240 REM expect:          2 10 23 2 7.25 2.625 19 7 s2
250 REM expect: Array index value of 4 is out of range in reference to 'A%()' at 140
260 REM expect: Array index value of -1 is out of range in reference to 'A%()' at 150
270 REM expect: Type mismatch: number wanted at 160
280 REM expect: Division by zero at 170
290 REM expect: '=' missing or syntax error in statement has misled interpreter at 180
300 REM expect:         10
