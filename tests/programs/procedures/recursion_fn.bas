10 REM Deep recursion of a function ends with an error, not a crash
20 TRACE RETURN OFF
30 PRINT FNr(1)
40 DEF FNr(n)=FNr(n+1)
50 REM expect error: Arithmetic stack overflow at line 40 in FNr
