10 REM Assignments to plain numeric variables, each run several times: '=', += and -= of integer
20 REM and float values into static, integer and float variables, ending at ':', at ELSE and at
30 REM the end of the line; values out of range and errors after the value, trapped with ERL;
40 REM variables made afresh by CLEAR at other places, the forms dropped with them; TRACE of the
45 REM lines they end.
50 ON ERROR PRINT "line ";ERL;": ";REPORT$:GOTO 150
60 A%=0:b%=0:c=0
70 FOR I%=1 TO 3
80 A%+=I%:A%-=1:b%=I%*2.6:b%+=0.7:b%-=0.2:c=I%:c+=I%/4:c-=1:D%=A%-b%:e=D%:e+=1:e-=2:F%=D%:G%=F%-5:G%=G%+2
85 H%=A%+b%:J%=H%-(b% AND 3):K%=(A%+1) OR (b%-2):L%=5+A%:M%=A% AND b%:PRINT H%;" ";J%;" ";K%;" ";L%;" ";M%
86 g=c*2:g=g-e:g=1.5*g:g=g+b%:h=g+1:h=h*h:PRINT g;" ";h
87 N%=b% MOD 4:O%=b%*3:P%=7:R%=A% AND 6:PRINT N%;" ";O%;" ";P%;" ";R%
90 IF I%=2 THEN E%=I%*10 ELSE E%=-I%
95 IF I% MOD 2=1 THEN PRINT "odd" ELSE IF (I% AND 2)=2 THEN PRINT "two"
100 PRINT A%;" ";b%;" ";c;" ";D%;" ";e;" ";E%;" ";F%;" ";G%
110 NEXT
120 X%=&7FFFFFFF:X%+=1:PRINT X%:X%-=1:PRINT X%:Y%=X%+X%:Z%=-X%-(X% AND 7):PRINT Y%;" ";Z%
130 @%=5:PRINT 12:@%=&90A:PRINT 12
140 T%=0:S%=0
150 T%=T%+1:IF T%>5 THEN 201
160 ON T% GOTO 170,180,190,200,195
170 FOR K%=1 TO 3:S%=S%+1.5E9:PRINT S%:NEXT:GOTO 150
180 S%=T% 1:GOTO 150
190 S%=1/(T%-3) 1:GOTO 150
195 FOR K%=1 TO 2:S%=K%*65536:S%=S%*S%:PRINT S%:NEXT
200 FOR K%=1 TO 2:S%=1E10*K%-1E10:PRINT S%:NEXT:GOTO 150
201 TRACE ON
202 FOR K%=1 TO 3
203 Q%=K%+1
204 IF K%<3 THEN Q%+=2 ELSE Q%-=1
205 NEXT:TRACE OFF:PRINT Q%
206 TRACE GOTO:FOR K%=1 TO 2
207 IF K%<5 THEN Q%+=2 ELSE Q%-=1
208 NEXT:TRACE OFF:PRINT Q%
210 R%=R%+1:IF R%>3 THEN END
220 IF R%=2 THEN q=7:r%=8
230 y=y+1.5:z%=z%+R%:y+=z%
240 PRINT y;" ";z%
250 CLEAR:GOTO 210
1000 REM expect:          2 0 1 5 0
1010 REM expect:       7.25 68.0625
1020 REM expect:          2 6 7 0
1030 REM expect: odd
1040 REM expect:          0 2 0.25 -2 -3 -1 -2 -5
1050 REM expect:          6 5 3 6 1
1060 REM expect:         17 324
1070 REM expect:          1 15 7 0
1080 REM expect: two
1090 REM expect:          1 5 1.5 -4 -5 20 -4 -7
1100 REM expect:         10 7 5 8 3
1110 REM expect:      22.75 564.0625
1120 REM expect:          3 21 7 2
1130 REM expect: odd
1140 REM expect:          3 7 2.75 -4 -5 -3 -4 -7
1150 REM expect: -2147483648
1160 REM expect: 2147483647
1170 REM expect:         -2 2147483642
1180 REM expect:    12
1190 REM expect:         12
1200 REM expect: 1500000000
1210 REM expect: line 170: Number is out of range
1230 REM expect: line 180: Syntax error
1240 REM expect: line 190: Division by zero
1250 REM expect:          0
1260 REM expect: line 200: Number is out of range
1270 REM expect: line 195: Number is out of range
1280 REM expect: [202][203][204][205][203][204][205][203][204][205]         3
1290 REM expect: [207->207][207->208][208->207][207->207][207->208]         7
1300 REM expect:        4.5 3
