10 TRACE RETURN OFF
20 X=FNbad
30 DEF FNbad:DIM Z(1):=Z()
40 REM expect error: Type mismatch: number or string wanted at line 30 in FNbad
