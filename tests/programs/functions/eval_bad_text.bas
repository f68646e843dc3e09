10 REM A text for EVAL or a DATA item for READ that fails to tokenise raises its error after the
20 REM warning; its value used to be that of END, the heap top.
30 ON ERROR PRINT REPORT$;" at ";ERL:GOTO 50
40 X=EVAL("2+(3"):PRINT "EVAL gave ";X
50 ON ERROR PRINT REPORT$;" at ";ERL:END
60 READ Y:PRINT "READ gave ";Y
70 DATA 1)
80 REM expect: Warning: number of '(' in line exceeds the number of ')' at line 40
90 REM expect: ')' missing at 40
100 REM expect: Warning: '(' and ')' are nested incorrectly at line 60
110 REM expect: Warning: number of '(' in line is less than the number of ')' at line 60
120 REM expect: '(' missing at 60
