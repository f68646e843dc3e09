10 REM options: -size 16m -quit
20 REM With a large workspace the native stack reserve stops the recursion
30 TRACE RETURN OFF
40 PRINT FNr(1)
50 DEF FNr(n%)=FNr(n%+1)
60 REM expect error: Arithmetic stack overflow at line 50 in FNr
