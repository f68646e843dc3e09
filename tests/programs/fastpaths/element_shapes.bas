10 REM Stores into elements in each decoded shape, in a loop so that the forms are in use: the
20 REM subscript a variable, one plus or minus a constant, or an expression; the value a constant,
30 REM a variable or an expression, with =, += and -=; and the errors each meets, reported as the
40 REM general path reports them, at the statement's line, with nothing stored.
50 DIM A%(4)
60 FOR J%=-1 TO 5:PROCs(J%):PROCt(J%):NEXT
70 PRINT A%(0);" ";A%(1);" ";A%(2);" ";A%(3);" ";A%(4)
80 END
90 DEF PROCs(J%)
100 ON ERROR LOCAL PRINT J%;": ";REPORT$;" at ";ERL:ENDPROC
110 A%(J%+1)=J%
120 A%(J%)=7
130 A%(J%-1)+=A%(J%)*2
140 A%(J%)-=100 DIV (J%-2)
150 A%(J%)=A%(J%+2)
160 PRINT J%;": ";A%(J%);" ";A%(J%+1)
170 ENDPROC
172 DEF PROCt(J%)
174 ON ERROR LOCAL PRINT J%;": ";REPORT$;" at ";ERL:ENDPROC
176 A%(J% DIV 2+1)+=A%(ABS(J%) MOD 5)
178 A%(A%(0) AND 3)-=A%(J% AND 3)+1
180 A%(3 DIV (J%-1))=J%
182 PRINT J%;"- ";A%(J% DIV 2+1);" ";A%(A%(0) AND 3)
184 ENDPROC
190 REM expect:         -1: Array index value of -1 is out of range in reference to 'A%()' at 120
200 REM expect:         -1: Array index value of -1 is out of range in reference to 'A%()' at 180
210 REM expect:          0: Array index value of -1 is out of range in reference to 'A%()' at 130
220 REM expect:          0: Array index value of -3 is out of range in reference to 'A%()' at 180
230 REM expect:          1: -9 1
240 REM expect:          1: Division by zero at 180
250 REM expect:          2: Division by zero at 140
260 REM expect:          2- 14 -2
270 REM expect:          3: Array index value of 5 is out of range in reference to 'A%()' at 150
280 REM expect:          3- -65 3
290 REM expect:          4: Array index value of 5 is out of range in reference to 'A%()' at 110
300 REM expect:          4- -90 4
310 REM expect:          5: Array index value of 6 is out of range in reference to 'A%()' at 110
320 REM expect:          5- -69 -1
330 REM expect:          5 -1 -65 -69 3
