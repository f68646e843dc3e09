10 REM In a file with line numbers blank lines are skipped and the numbers stay

20 PRINT "twenty"   :REM expect: twenty

30 ERROR 1,"y"
40 REM expect error: y at line 30
