10 A%=1
20 IF A% THEN
30   PRINT "runs"
40 IF 0 THEN
50   PRINT "wrong"
60 REM expect: runs
70 REM expect error: Cannot find matching 'ENDIF' for this 'IF' or 'ELSE' at line 40
