10 ON ERROR PRINT REPORT$:IF ERL=10 THEN END ELSE GOTO (ERL+10)
20 UNTIL TRUE:REM expect: Not in a 'REPEAT' loop
30 ENDWHILE:REM expect: Not in a 'WHILE' loop
40 REPEAT:ENDWHILE:REM expect: Not in a 'WHILE' loop
50 WHILE TRUE:UNTIL TRUE:REM expect: Not in a 'REPEAT' loop
60 FOR I%=1 TO 2:UNTIL TRUE:REM expect: Not in a 'REPEAT' loop
70 REPEAT:UNTIL "x":REM expect: Type mismatch: number wanted
80 WHILE "x":REM expect: Type mismatch: number wanted
90 WHILE TRUE:ENDWHILE 1:REM expect: Syntax error
100 WHILE TRUE PRINT "body":REM expect: body
110 WHILE FALSE:REM expect: Cannot find 'ENDWHILE' matching this 'WHILE'
120 PRINT "end"
130 REM expect: end
