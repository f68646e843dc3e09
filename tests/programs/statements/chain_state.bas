10 REM CHAIN from inside a function: the static variables and the open files stay, the
20 REM dynamic variables, the DATA pointer and both the program's and the function's error
30 REM handlers are gone, and the chained program's own handlers work
40 ON ERROR PRINT "main handler":END
50 A%=7:X=3:F%=OPENOUT "out.txt"
60 READ D$
70 PRINT FNch(1)
80 DATA main data
90 DEF FNch(Q):LOCAL ERROR:ON ERROR LOCAL PRINT "fn handler":=0
100 CHAIN "fixtures/chain_state_chained.bas"
110 REM expect: chained A%=7
120 REM expect: chained trapped Cannot find variable 'X' 30
130 REM expect: chained data
140 REM expect: still open
150 REM expect error: end of chained at line 70
