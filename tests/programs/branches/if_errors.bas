10 A%=1
20 IF "x" THEN PRINT "wrong" ELSE PRINT "wrong"
30 REM expect error: Type mismatch: number wanted at line 20
