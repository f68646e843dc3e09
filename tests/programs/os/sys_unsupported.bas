10 SYS "OS_Write0",1,2
20 REM expect error: Unsupported Basic V feature found at line 10
