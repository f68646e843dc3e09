10 ERROR 5
20 REM expect error: ',' missing at line 10
