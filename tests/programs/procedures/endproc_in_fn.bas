10 REM ENDPROC while the innermost call is a function is refused
20 TRACE RETURN OFF
30 PROCa
40 DEF PROCa:X=FNe:ENDPROC
50 DEF FNe:ENDPROC
60 REM expect error: ENDPROC encountered outside a PROC at line 50 in FNe
