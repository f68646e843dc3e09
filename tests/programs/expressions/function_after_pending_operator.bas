10 REM A function operand must not lose an operator still pending to its left
20 PRINT 5-2*ABS(1)          :REM expect:          3
30 PRINT 1+2*SQR(9)          :REM expect:          7
40 PRINT 10-2*LEN("ab")      :REM expect:          6
50 PRINT 1 EOR 2+SIN(0)      :REM expect:          3
60 PRINT 1 AND 2+ABS(1)      :REM expect:          1
70 PRINT 20-3*SGN(1)-1       :REM expect:         16
80 X%=100-4*ASC("A")         :PRINT X%  :REM expect:       -160
