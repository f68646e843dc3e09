10 REM The bracketed device functions check their punctuation before asking the device
20 ON ERROR PRINT REPORT$:GOTO (ERL+10)
30 PRINT POINT(1 2)
40 PRINT TINT 1
50 PRINT TINT(1 2)
60 PRINT TINT(1,2;)
70 PRINT COLOUR 1
80 PRINT COLOUR(1 2,3)
90 PRINT COLOUR(1,2,3;)
100 PRINT POINT(1,2;)
110 PRINT ;POINT(1,2);" ";TINT(1,2)
120 END
130 REM expect: ',' missing
140 REM expect: '(' missing
150 REM expect: ',' missing
160 REM expect: ')' missing
170 REM expect: Syntax error
180 REM expect: Syntax error
190 REM expect: ')' missing
200 REM expect: ')' missing
210 REM expect: 0 0
