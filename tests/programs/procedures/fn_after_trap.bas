10 REM Functions called after errors were trapped at the outer level keep their caller's operators
20 ON ERROR GOTO 40
30 X=1/0
40 N%=N%+1:PRINT ;1+2*FNx(4,5)
50 IF N%<3 THEN 30
60 IF N%=3 THEN PRINT ;FNr(3)
70 END
80 DEF FNx(a,b)=a-b+4
90 DEF FNr(n):IF n=0 THEN ERROR 99,"bottom" ELSE =FNr(n-1)+1
100 REM expect: 7
110 REM expect: 7
120 REM expect: 7
130 REM expect: 7
