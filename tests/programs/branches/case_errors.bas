10 ON ERROR PRINT REPORT$:IF ERL=10 THEN END ELSE GOTO (ERL+10)
20 CASE "A" OF
30 WHEN 65:REM expect: Type mismatch: string wanted
40 ENDCASE
50 CASE 1 OF
60 WHEN "a":REM expect: Type mismatch: number wanted
70 ENDCASE
80 CASE 1:REM expect: 'OF' missing
90 CASE 5 OF
100 WHEN 1 2:REM expect: Syntax error
110 ENDCASE
120 DIM A(2):CASE A() OF
130 ENDCASE:REM expect: Type mismatch: number or string wanted
140 CASE 1 OF
150 END:REM expect: Cannot find 'ENDCASE'
