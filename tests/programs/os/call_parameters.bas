10 CALL &FFEE,1
20 REM expect error: Syntax error at line 10
