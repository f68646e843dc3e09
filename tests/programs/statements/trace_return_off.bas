10 REM TRACE RETURN OFF leaves the PROC/FN call trace out of the report of an untrapped error
20 TRACE RETURN OFF:PRINT FNouter
30 DEF FNouter:PROCinner:=0
40 DEF PROCinner:ERROR 3,"from inner"
50 REM expect error: from inner at line 40 in PROCinner
