10 REM CHAIN replaces the program and runs it; CLEAR forgets the variables
20 X=5:CLEAR:ON ERROR PRINT REPORT$:GOTO 40
30 PRINT X
40 REM expect: Cannot find variable 'X'
50 A%=7:B=2
60 CHAIN "fixtures/chained.bas"
70 REM expect: chained 7
80 REM expect: done
