10 REM A blank line in a numbered file must not renumber the program

20 PRINT "one"

30 X=1/0
40 REM expect: one
50 REM expect error: Division by zero at line 30
