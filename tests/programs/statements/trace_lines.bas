10 REM TRACE ON shows each line number as it is reached
20 TRACE ON
30 PRINT "a"
40 GOTO 60
50 PRINT "never"
60 TRACE OFF
70 PRINT "b"
80 REM expect: [30]a
90 REM expect: [40][60]b
