10 REM LN of zero, and EVAL of a text that does not end after its expression
20 ON ERROR PRINT REPORT$;" ";ERR:GOTO 50
30 PRINT LN(0)
40 END
50 IF ERR=22 THEN PRINT EVAL("2 3")
60 REM expect: Tried to take log of zero or a negative number 22
70 REM expect: Syntax error 16
