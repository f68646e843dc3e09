10 REM ON ERROR LOCAL of the main program traps an error raised inside a function
20 ON ERROR LOCAL PRINT "main handler: ";REPORT$:END
30 X=FNbad(1)
40 DEF FNbad(a):=a/0
50 REM expect: main handler: Division by zero
