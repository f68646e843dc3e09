10 REM An ON ERROR LOCAL handler set in a call without LOCAL ERROR goes out of scope with the call
20 TRACE RETURN OFF
30 PROCp(2)
40 GOSUB 120
50 PRINT ;FNg(1)
60 GOTO 160
70 DEF PROCp(n)
80 ON ERROR LOCAL PRINT "wrong":END
90 ENDPROC
100 DEF FNg(n):ON ERROR LOCAL =-1
110 =2
120 ON ERROR LOCAL PRINT "wrong":END
130 RETURN
140 DEF FNh(a,b,c)=1/0
150 REM expect: 2
160 PRINT FNh(1,2,3)
170 REM expect error: Division by zero at line 140 in FNh
