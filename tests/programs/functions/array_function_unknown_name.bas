10 REM An unknown array given to SUM, MOD or DIM( is named with its bracket in the error
20 ON ERROR PRINT REPORT$:GOTO (ERL+10)
30 PRINT SUM nope()
40 PRINT MOD nope%()
50 PRINT DIM(nope$())
60 END
70 REM expect: Cannot find array 'nope()'
80 REM expect: Cannot find array 'nope%()'
90 REM expect: Cannot find array 'nope$()'
