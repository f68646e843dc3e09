10 REM options: -size 16m -quit
20 TRACE RETURN OFF
30 PROCa(1)
40 DEF PROCa(n):X=FNb(n)
50 DEF FNb(n):PROCa(n+1):=0
60 REM expect error: Arithmetic stack overflow at line 40 in PROCa
