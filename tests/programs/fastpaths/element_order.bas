10 REM A decoded element read checks its array before it evaluates the subscript, as the general
20 REM evaluator does: an array that has lost its dimensions is reported before a subscript error.
30 DIM A%(3),F(3):Z%=1
40 FOR R%=1 TO 3:PROCp(R%):NEXT
50 END
60 DEF PROCp(R%)
70 ON ERROR LOCAL PRINT R%;": ";REPORT$:ENDPROC
80 IF R%=3 THEN LOCAL A%(),F():Z%=0
90 PRINT A%(1 DIV Z%)+F(2 DIV Z%)
100 ENDPROC
110 REM expect:          0
120 REM expect:          0
130 REM expect:          3: The dimensions of array 'A%()' have not been defined
