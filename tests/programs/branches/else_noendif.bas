10 IF 1 THEN
20   PRINT "true part"
30 ELSE
40   PRINT "wrong"
50 REM expect: true part
60 REM expect error: Cannot find matching 'ENDIF' for this 'IF' or 'ELSE' at line 30
