10 PRINT 1.5 :REM expect:        1.5
20 PRINT 1/3 :REM expect: 0.333333333
30 PRINT 100.0 :REM expect:        100
40 PRINT 1E10 :REM expect:      1E+10
50 PRINT 123456789012 :REM expect: 1.23456789E+11
60 PRINT -0.25;
70 PRINT ";" :REM expect:      -0.25;
80 @%=&20208:PRINT PI :REM expect:     3.14
90 PRINT PI;
100 PRINT "|" :REM expect:     3.14|
110 PRINT 7 :REM expect:        7
120 PRINT -2.5,1 :REM expect:    -2.50       1
130 @%=&1030C:PRINT 1500.0 :REM expect:    1.500E+03
140 PRINT 1500 :REM expect:         1500
150 @%=&10000:PRINT 0.5;
160 PRINT "|" :REM expect: 5.0000000000E-01|
170 @%=&20000:PRINT 2/3 :REM expect: 0.6666666667
180 @%=5:PRINT 1,2.5 :REM expect:     1  2.5
190 @%=&305:PRINT 1/3 :REM expect: 0.333
200 @%=0:PRINT 1.5,2 :REM expect:        1.5         2
210 @%=&A00:PRINT 1,2 :REM expect: 12
220 @%=&A00:PRINT "AB",1/4 :REM expect: AB0.25
230 @%=&90A:PRINT 1E-5 :REM expect:      1E-05
240 @%="F8.2":PRINT PI :REM expect:     3.14
250 @%="G10.3":PRINT 1/3;2/3 :REM expect:      0.3330.667
260 @%="+E12.3":PRINT -1500.5 :REM expect:   -1.500E+03
