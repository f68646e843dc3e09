10 REM REPORT prints the last error without a newline and counts it in COUNT
20 ON ERROR REPORT:PRINT ;COUNT:END
30 ERROR 12,"sixteen characters"
40 REM expect: sixteen characters18
