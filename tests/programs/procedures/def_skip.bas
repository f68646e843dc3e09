10 REM DEF met by execution: one-line functions are stepped over, anything else stops
20 DIM A(1):B=2
30 PRINT "call";FNone(1,B,"x",A())
40 REM expect: call2
50 DEF FNone(a, RETURN b, c$, d())=a+1
60 DEF FNtwo=2:PRINT "after one-line def"
70 REM expect: after one-line def
80 DEF FNthree(x)
90 =x
100 REM expect error: Program execution has run into a PROC or FN at line 80
