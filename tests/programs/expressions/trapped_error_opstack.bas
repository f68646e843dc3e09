10 REM After a trapped error the operator stack is whole again, however deep the next expression
20 N%=0
30 ON ERROR N%=N%+1:IF N%<3 THEN GOTO 50 ELSE GOTO 70
40 PRINT 1/0
50 PRINT ;N%;" ";1+2*(3+4*(5+6*(7+8*(9+1*(2+3*(4+5*(6+7*(8+9))))))))
60 X=1/0
70 PRINT ;N%;" end"
80 REM expect: 1 729215
90 REM expect: 2 729215
100 REM expect: 3 end
