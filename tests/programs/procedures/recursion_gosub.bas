10 GOSUB 10
20 REM expect error: Arithmetic stack overflow at line 10
