10 REM The call trace charges a call made inside EVAL text to the line of that EVAL; it used to
20 REM say such calls came from the command line.
30 PRINT FNe(2)
40 END
50 DEF FNe(n):IF n=0 THEN =1/0 ELSE =EVAL("FNe("+STR$(n-1)+")")
60 REM expect: Division by zero at line 50 in FNe
70 REM expect: PROC/FN call trace:
80 REM expect:   FNe was called from line 50 in FNe
90 REM expect:   FNe was called from line 50 in FNe
100 REM expect error:   FNe was called from line 30
