10 ON ERROR PRINT REPORT$:IF ERL=10 THEN END ELSE GOTO (ERL+10)
20 GOTO (70000):REM expect: Line number is outside the range 0..65279
30 GOSUB (70000):REM expect: Line number is outside the range 0..65279
40 GOTO (-1):REM expect: Line number is outside the range 0..65279
50 GOTO (125):REM expect: Cannot find line 125
60 GOTO 125:REM expect: Cannot find line 125
70 GOSUB 125:REM expect: Cannot find line 125
80 RETURN:REM expect: RETURN encountered outside a subroutine
90 GOTO "x":REM expect: Syntax error
100 GOTO 20 X:REM expect: Syntax error
110 RETURN 1:REM expect: Syntax error
120 END
