10 REM A block IF without ENDIF, first run with a true condition, later false: runs into END
20 FOR I%=1 TO 2
30 IF I%=1 THEN
40 PRINT "i";I%
50 NEXT
60 PRINT "never"
70 REM expect: i1
