10 REM Several integer and float formals bound from decoded arguments, and every way a list
20 REM can go wrong; the results and the messages are those of the general binding.
30 ON ERROR PRINT "error: ";REPORT$;" at ";ERL:GOTO 200
40 A%=5:B=2.5
50 PROCp(A%,B,A%*2+0.75,-A%)
60 PRINT ;A%;" ";B
70 PROCp(1,2,3,4):PROCp(7.9,-1E10,1/4,A% DIV 2)
80 PROCq(A%,B):PRINT ;A%;" ";B
90 PRINT FNf(3,4.5)+FNf(FNf(1,1),2)
100 N%=N%+1:ON N% GOTO 110,120,130,140,150,160,170
110 PROCp(1,2,3)
120 PROCp(1,2,3,4,5)
130 PROCp(1,2,3,)
140 PROCp(1,2,"three",4)
150 PROCp(1,2,3 4)
160 PROCp(1,2,3,4/0)
170 END
200 GOTO 100
300 DEF PROCp(I%,F,J%,G)
310 PRINT ;I%;" ";F;" ";J%;" ";G
320 ENDPROC
330 DEF PROCq(RETURN I%,RETURN F)
340 I%=I%+1:F=F*2
350 ENDPROC
360 DEF FNf(X%,Y)=X%*10+Y
1000 REM expect: 5 2.5 10 -5
1010 REM expect: 5 2.5
1020 REM expect: 1 2 3 4
1030 REM expect: 7 -1E+10 0 2
1040 REM expect: 6 5
1050 REM expect:      146.5
1060 REM expect: error: There are not enough parameters in the call to 'PROCp' at 110
1070 REM expect: error: There are too many parameters in the call to 'PROCp' at 120
1080 REM expect: error: Syntax error at 130
1090 REM expect: error: Type mismatch: number wanted for PROC/FN parameter no. 3 at 140
1100 REM expect: error: ',' or ')' expected at 150
1110 REM expect: error: Division by zero at 160
