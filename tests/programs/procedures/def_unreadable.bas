10 REM A PROC or FN whose DEF line could not be tokenised is not found, and the message says
20 REM which line held it and what was wrong with it
30 ON ERROR PRINT ERR;" ";REPORT$;" at ";ERL : GOTO 50
40 PROCx(1)
50 ON ERROR PRINT ERR;" ";REPORT$;" at ";ERL : GOTO 70
60 PRINT FNy
70 ON ERROR PRINT ERR;" ";REPORT$;" at ";ERL : GOTO 90
80 PROCnone
90 ON ERROR OFF : PROCgood : PRINT FNy2
100 PROCx
110 END
200 DEF PROCx(a,b:PRINT a
210 ENDPROC
220 DEF FNy=(1
230 DEF PROCgood : PRINT "good" : ENDPROC
240 DEF FNy2=(2))
250 REM expect: [Line 12] Warning: number of '(' in line exceeds the number of ')'
260 REM expect: [Line 14] Warning: number of '(' in line exceeds the number of ')'
270 REM expect: [Line 16] Warning: '(' and ')' are nested incorrectly
275 REM expect: [Line 16] Warning: number of '(' in line is less than the number of ')'
280 REM expect:         29 Cannot find procedure 'PROCx' (the DEF at line 200 could not be read: ')' missing) at 40
290 REM expect:         29 Cannot find function 'FNy' (the DEF at line 220 could not be read: ')' missing) at 60
300 REM expect:         29 Cannot find procedure 'PROCnone' at 80
310 REM expect: good
320 REM expect error: Cannot find function 'FNy2' (the DEF at line 240 could not be read: '(' missing) at line 90
