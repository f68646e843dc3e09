10 ON ERROR PRINT REPORT$:GOTO 30
20 IF A%=0 THEN A%=1:RUN -1
30 IF A%=1 THEN A%=2:RUN 70000
40 IF A%=2 THEN A%=3:RUN 5
50 REM expect: Line number is outside the range 0..65279
60 REM expect: Line number is outside the range 0..65279
70 REM expect: Cannot find line 5
