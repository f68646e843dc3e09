10 TRACE RETURN OFF
20 PROCr(1)
30 DEF PROCr(n):PROCr(n+1)
40 REM expect error: Arithmetic stack overflow at line 30 in PROCr
