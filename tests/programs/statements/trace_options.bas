10 REM TRACE needs an option
20 ON ERROR PRINT REPORT$:GOTO 50
25 TRACE GOTO ON:TRACE GOTO OFF:TRACE STEP:TRACE STEP OFF:TRACE RETURN:TRACE FN ON:TRACE FN OFF
30 TRACE
50 IF A%=0 THEN A%=1:TRACE 10
60 IF A%=1 THEN A%=2:TRACE PROC 1
70 PRINT "end"
80 REM expect: Invalid option found after 'TRACE'
90 REM expect: Invalid option found after 'TRACE'
100 REM expect: Invalid option found after 'TRACE'
110 REM expect: end
