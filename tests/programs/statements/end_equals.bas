10 END=&10000
20 REM expect error: Unsupported Basic V feature found at line 10
