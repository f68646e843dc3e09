10 ON ERROR PRINT REPORT$:IF ERL=10 THEN END ELSE GOTO (ERL+10)
20 ON 0 GOTO 100:REM expect: 'ON' statement index value of 0 is out of range
30 ON 3 GOTO 20,30:REM expect: 'ON' statement index value of 3 is out of range
40 ON -2 GOSUB 20:REM expect: 'ON' statement index value of -2 is out of range
50 ON 1 PRINT:REM expect: Syntax error
60 ON 0 GOTO 20 ELSE 30:REM expect: Syntax error
70 ON 1 GOTO (70000):REM expect: Line number is outside the range 0..65279
80 ON 1 GOTO 125:REM expect: Cannot find line 125
90 ON 1 GOTO (125):REM expect: Cannot find line 125
100 ON "x" GOTO 10:REM expect: Type mismatch: number wanted
110 ON 2 PROCa,PRINT:REM expect: Syntax error
120 ON 3 PROCa,PROCa:REM expect: 'ON' statement index value of 3 is out of range
130 END
140 DEF PROCa:ENDPROC
