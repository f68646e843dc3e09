10 REM Errors raised while evaluating expressions that have already run without error,
20 REM trapped by ON ERROR and ON ERROR LOCAL: the same message, ERR and ERL every time.
30 DIM A%(3),F(3)
40 A%(1)=7:F(2)=2.5:T%=0
50 ON ERROR PRINT "test ";T%;" I%=";I%;" line ";ERL;" error ";ERR;": ";:REPORT:PRINT:GOTO 70
60 REM
70 T%=T%+1:I%=4
80 IF T%>8 THEN END
90 ON T% GOTO 100,200,300,400,500,600,700,800
100 I%=I%-1:X%=100 DIV (I%-1):PRINT ;X%:GOTO 100
200 I%=I%-1:X%=A%(I%-1):PRINT ;X%:GOTO 200
300 I%=I%-1:Y=F(I%)*2+SQR(I%-1):PRINT Y:GOTO 300
400 I%=I%-1:X%=(46342-I%)*(46342-I%):PRINT ;X%:GOTO 400
500 I%=I%-1:Y=10/(I%-1):PRINT Y:GOTO 500
600 I%=I%-1:X%=?((3-I%)*400000+PAGE):PRINT "read":GOTO 600
700 I%=I%-1:X%=I% MOD (I%-1)+F(I%-1):PRINT ;X%:GOTO 700
800 PROCp:GOTO 70
900 DEF PROCp
910 LOCAL I%
920 ON ERROR LOCAL PRINT "local ";ERL;" ";ERR:ENDPROC
930 I%=4
940 I%=I%-1:X%=12 DIV I%:PRINT ;X%:GOTO 940
1000 REM expect: 50
1010 REM expect: 100
1020 REM expect: test 1 I%=1 line 100 error 18: Division by zero
1030 REM expect: 0
1040 REM expect: 7
1050 REM expect: 0
1060 REM expect: test 2 I%=0 line 200 error 15: Array index value of -1 is out of range in reference to 'A%()'
1070 REM expect: 1.41421356
1080 REM expect:          6
1090 REM expect:          0
1100 REM expect: test 3 I%=0 line 300 error 21: Tried to take square root of a negative number
1110 REM expect: 2147302921
1120 REM expect: 2147395600
1130 REM expect: test 4 I%=1 line 400 error 20: Number is out of range
1140 REM expect:          5
1150 REM expect:         10
1160 REM expect: test 5 I%=1 line 500 error 18: Division by zero
1170 REM expect: read
1180 REM expect: read
1190 REM expect: test 6 I%=1 line 600 error 0: Address is out of range
1200 REM expect: 3
1210 REM expect: 0
1220 REM expect: test 7 I%=1 line 700 error 18: Division by zero
1230 REM expect: 4
1240 REM expect: 6
1250 REM expect: 12
1260 REM expect: local 940 18
