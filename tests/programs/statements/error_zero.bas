10 ON ERROR PRINT "trapped":END
20 ERROR 0,"never trapped"
30 REM expect error: never trapped at line 20
