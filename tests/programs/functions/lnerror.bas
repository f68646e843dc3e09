REM LN of zero, and EVAL of a text that does not end after its expression
ON ERROR PRINT REPORT$;" ";ERR:GOTO 5
PRINT LN(0)
END
IF ERR=22 THEN PRINT EVAL("2 3")
REM expect: Tried to take log of zero or a negative number 22
REM expect: Syntax error 16
