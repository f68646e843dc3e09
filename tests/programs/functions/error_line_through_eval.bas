10 REM An error in EVAL text inside an FN that an outer EVAL called is charged to the inner
20 REM EVAL's line; it used to be charged to the line of the outermost EVAL.
30 X=EVAL("FNa")
40 END
100 DEF FNa
110 Y=EVAL("1/0")
120 =1
130 REM expect: Division by zero at line 110 in FNa
140 REM expect: PROC/FN call trace:
150 REM expect error:   FNa was called from line 30
