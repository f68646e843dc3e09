10 ON ERROR PRINT "trapped":END
20 OVERLAY a$()
30 REM expect error: Unsupported Basic V statement type found at line 20
