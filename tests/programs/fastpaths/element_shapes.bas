10 REM Stores into elements in each decoded shape, in a loop so that the forms are in use: the
20 REM subscript a variable or one plus or minus a constant, the value a constant, a variable or
30 REM an expression, with =, += and -=; and the errors each meets, reported as the general path
40 REM reports them, at the statement's line, with nothing stored.
50 DIM A%(4)
60 FOR J%=-1 TO 5:PROCs(J%):NEXT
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
180 REM expect:         -1: Array index value of -1 is out of range in reference to 'A%()' at 120
190 REM expect:          0: Array index value of -1 is out of range in reference to 'A%()' at 130
200 REM expect:          1: 0 1
210 REM expect:          2: Division by zero at 140
220 REM expect:          3: Array index value of 5 is out of range in reference to 'A%()' at 150
230 REM expect:          4: Array index value of 5 is out of range in reference to 'A%()' at 110
240 REM expect:          5: Array index value of 6 is out of range in reference to 'A%()' at 110
250 REM expect:         21 14 21 -93 3
