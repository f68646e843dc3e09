10 REM Reads of elements in decoded expressions, in a loop so that the forms are in use: two
20 REM dimensions, subscripts a variable plus or minus a constant, and the errors each meets,
30 REM reported as the general evaluator reports them (the first subscript checked before the
40 REM second is evaluated), at the line of the expression.
50 DIM A%(4),M%(2,3),N%(1,1),F(2,1)
60 FOR I%=0 TO 4:A%(I%)=I%*I%:NEXT
70 FOR I%=0 TO 2:FOR J%=0 TO 3:M%(I%,J%)=10*I%+J%:NEXT:NEXT
80 N%(1,1)=-7:F(2,1)=2.5:F(1,0)=0.25
90 FOR R%=1 TO 2
100   S%=0:FOR I%=0 TO 2:FOR J%=0 TO 3:S%+=M%(I%,J%)*(J%+1):NEXT:NEXT:PRINT S%;
110   PRINT " ";M%(2,3)+M%(1.7,2.2);" ";F(2,1)*2+F(I%-2,0);" ";A%(I%+1)-A%(I%-1)
120   SWAP M%(),N%():PROCe(1,1,2):SWAP M%(),N%()
130 NEXT
140 FOR E%=1 TO 7:PROCe(E%,E%>3,E%=7):NEXT
150 END
160 DEF PROCe(E%,I%,J%)
170 ON ERROR LOCAL PRINT E%;": ";REPORT$;" at ";ERL:ENDPROC
180 IF E%=1 THEN PRINT M%(I%,J%-1)
190 IF E%=2 THEN PRINT M%(3,J%)
200 IF E%=3 THEN PRINT M%(I%,4)
210 IF E%=4 THEN PRINT M%(3,1/0)
220 IF E%=5 THEN PRINT M%(0,1 DIV J%)
230 IF E%=6 THEN PRINT A%(I%+6);A%(I%-1)
240 IF E%=7 THEN X%=&7FFFFFFF:PRINT A%(X%+1)
250 ENDPROC
260 REM expect:        360 35 5.25 12
270 REM expect:         -7
280 REM expect:        360 35 5.25 12
290 REM expect:         -7
300 REM expect:          1: Array index value of -1 is out of range in reference to 'M%()' at 180
310 REM expect:          2: Array index value of 3 is out of range in reference to 'M%()' at 190
320 REM expect:          3: Array index value of 4 is out of range in reference to 'M%()' at 200
330 REM expect:          4: Array index value of 3 is out of range in reference to 'M%()' at 210
340 REM expect:          5: Division by zero at 220
350 REM expect:          6: Array index value of 5 is out of range in reference to 'A%()' at 230
360 REM expect:          7: Array index value of -2147483648 is out of range in reference to 'A%()' at 240
