10 REM options: -lib fixtures/privlib.bas -quit
20 REM The private variables of an installed library (LIBRARY LOCAL and DIM before the first
30 REM DEF) shadow the program's inside it and are unseen outside; CLEAR makes them afresh
40 count%=100:name$="main":tbl=7
50 PROCbump:PROCbump
60 REM expect:  1 10 5
70 REM expect:  2 20 10
80 PRINT count%;" ";name$;" ";tbl;" [";FNlibname;"]"
90 REM expect:        100 main 7 []
100 DIM tbl(1):PRINT tbl(1)
110 REM expect:          0
120 CLEAR:PROCbump
130 REM expect:  1 10 5
140 ON ERROR PRINT REPORT$:END
150 PRINT own%(2)
160 REM expect: Cannot find array 'own%()'
