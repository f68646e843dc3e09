10 SYS 1,1,2,3,4,5,6,7,8,9,10
20 REM expect error: 'SYS' statement has too many parameters at line 10
