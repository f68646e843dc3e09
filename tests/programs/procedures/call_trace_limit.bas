10 REM The call trace of an untrapped error names at most the ten innermost calls
20 PROCr(15)
30 DEF PROCr(N)
40 IF N=0 THEN ERROR 5,"deep"
50 PROCr(N-1)
60 REM expect: deep at line 40 in PROCr
70 REM expect: PROC/FN call trace:
80 REM expect:   PROCr was called from line 50 in PROCr
90 REM expect:   PROCr was called from line 50 in PROCr
100 REM expect:   PROCr was called from line 50 in PROCr
110 REM expect:   PROCr was called from line 50 in PROCr
120 REM expect:   PROCr was called from line 50 in PROCr
130 REM expect:   PROCr was called from line 50 in PROCr
140 REM expect:   PROCr was called from line 50 in PROCr
150 REM expect:   PROCr was called from line 50 in PROCr
160 REM expect:   PROCr was called from line 50 in PROCr
170 REM expect error:   PROCr was called from line 50 in PROCr
