10 REM '=' in a procedure that no function called is refused
20 TRACE RETURN OFF
30 PROCeq
40 DEF PROCeq:=5
50 REM expect error: '=' (function return) encountered outside a function at line 40 in PROCeq
