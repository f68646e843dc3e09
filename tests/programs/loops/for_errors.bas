10 ON ERROR PRINT REPORT$:IF ERL=10 THEN END ELSE GOTO (ERL+10)
20 FOR I%=1 TO 3 STEP 0:REM expect: Silly!
30 FOR X=1 TO 3 STEP 0.0:REM expect: Silly!
40 FOR A$="a" TO "b":REM expect: Type mismatch: numeric variable wanted
50 FOR I%="a" TO 3:REM expect: Type mismatch: number wanted
60 FOR X=1 TO "b":REM expect: Type mismatch: number wanted
70 FOR I% 1 TO 3:REM expect: '=' missing or syntax error in statement has misled interpreter
80 FOR I%=1,3:REM expect: 'TO' missing
90 NEXT:REM expect: Not in a 'FOR' loop
100 FOR I%=1 TO 2:NEXT J%:REM expect: Variable after 'NEXT' is not the control variable of the current 'FOR' loop
110 REPEAT:NEXT:REM expect: Not in a 'FOR' loop
120 FOR I%=1 TO 2:WHILE TRUE:NEXT:REM expect: Not in a 'FOR' loop
130 FOR I%=1 TO 2 STEP 1 PRINT:REM expect: Syntax error
140 FOR I%=1 TO 1:NEXT I% PRINT:REM expect: Syntax error
150 FOR I%=1 TO 1:FOR J%=1 TO 1:NEXT J%,I%,K%:REM expect: Not in a 'FOR' loop
160 PRINT "end"
170 REM expect: end
