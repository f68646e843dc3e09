10 REM ERROR where an operand belongs is a syntax error, not a damaged line
20 ON ERROR PRINT REPORT$:END
30 PRINT ERROR
40 REM expect: Syntax error
