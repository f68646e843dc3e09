REM Error handling: a calculator that survives bad input
ON ERROR PRINT "Error: ";REPORT$;" (";ERR;") at line ";ERL : GOTO 100
DATA "1+2", "10/0", "SQR(-1)", "2^10", "LOG(0)", "nonsense$", "VAL(""3.5"")*2", "END"
100 READ E$
IF E$="END" THEN PRINT "Done" : END
PRINT E$;" = ";EVAL(E$)
GOTO 100
