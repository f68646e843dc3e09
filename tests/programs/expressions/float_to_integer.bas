10 REM A float becomes an integer only when it fits, in every place that takes one (each case runs
15 REM twice, the second time through the decoded forms); INT gives large whole numbers as floats
20 DIM A%(3), F(3), B%(3) : F()=1, 2, 3E10 : X=1E10 : Y=-2147483649 : C$="abc"
30 P%=0 : ON ERROR PRINT "error at ";ERL;": ";REPORT$ : GOTO 1000
1000 T%+=1 : IF T%>40 THEN P%+=1 : T%=1 : IF P%=2 THEN END
1005 ON T% GOTO 1010,1020,1030,1040,1050,1060,1070,1080,1090,1100,1110,1120,1130,1140,1150,1160,1170,1180,1190,1200,1210,1220,1230,1240,1250,1260,1270,1280,1290,1300,1310,1320,1330,1340,1350,1360,1370,1380,1390,1400
1010 A%=X : PRINT "1010 ";A% : GOTO 1000
1020 A%=Y : PRINT "1020 ";A% : GOTO 1000
1030 A%=2147483647.9 : B%=-2147483648.9 : PRINT "1030 ";A%;" ";B% : GOTO 1000
1040 A%=0 : A%+=X : PRINT "1040 ";A% : GOTO 1000
1050 A%(1)=X : PRINT "1050 ";A%(1) : GOTO 1000
1060 A%(2)-=Y : PRINT "1060 ";A%(2) : GOTO 1000
1070 PRINT "1070 ";A%(X) : GOTO 1000
1080 PRINT "1080 ";F(X-1E10+1) : GOTO 1000
1090 PROCint(X) : GOTO 1000
1100 PRINT "1100 ";FNint(Y) : GOTO 1000
1110 B%()=F() : PRINT "1110 ";B%(2) : GOTO 1000
1120 !A%=X : PRINT "1120" : GOTO 1000
1130 PRINT "1130 ";X DIV 3 : GOTO 1000
1140 PRINT "1140 ";X AND 1 : GOTO 1000
1150 PRINT "1150 ";NOT Y : GOTO 1000
1160 PRINT "1160 ";~X : GOTO 1000
1170 PRINT "1170 ";CHR$(X) : GOTO 1000
1180 PRINT "1180 ";MID$(C$,X) : GOTO 1000
1190 PRINT "1190 ";STRING$(X,"a") : GOTO 1000
1200 PRINT "1200 ";RND(X) : GOTO 1000
1210 FOR I%=1 TO X : NEXT : PRINT "1210" : GOTO 1000
1220 FOR I%=X TO 1 : NEXT : PRINT "1220" : GOTO 1000
1230 ON X GOTO 1000 : PRINT "1230" : GOTO 1000
1240 VDU X : PRINT "1240" : GOTO 1000
1250 READ A% : PRINT "1250 ";A% : GOTO 1000
1260 PRINT "1260 ";X<<1 : GOTO 1000
1270 A%=X-1E10+7.5 : PRINT "1270 ";A% : GOTO 1000
1280 PRINT "1280 ";INT(4E10)=40000000000;" ";INT(-1E15)=-1E15;" ";INT(-2147483648.5) : GOTO 1000
1290 N=98765432109 : D$="" : REPEAT D$=STR$(N-INT(N/10)*10.0)+D$ : N=INT(N/10) : UNTIL N=0 : PRINT "1290 ";D$ : GOTO 1000
1300 A%=INT(X) : PRINT "1300 ";A% : GOTO 1000
1310 PRINT "1310 ";INT(2147483647.5);" ";INT(-2147483648);" ";INT(1E10)-1E10 : GOTO 1000
1320 IF X DIV 2 THEN PRINT "1320 yes" ELSE PRINT "1320 no"
1325 GOTO 1000
1330 PROClocal : GOTO 1000
1340 A%=SQR(X)*SQR(X)*2 : PRINT "1340 ";A% : GOTO 1000
1350 A%=-X : PRINT "1350 ";A% : GOTO 1000
1360 PRINT "1360 ";A%(INT(X)) : GOTO 1000
1370 A%=INT(X/10)*0 : PRINT "1370 ";A% : GOTO 1000
1380 A%=INT(3.7)+INT(-3.2) : PRINT "1380 ";A% : GOTO 1000
1390 C%=X : PRINT "1390 ";C% : GOTO 1000
1400 PRINT "1400 ";X MOD 7 : GOTO 1000
9000 DEF PROCint(N%) : PRINT "1090 ";N% : ENDPROC
9010 DEF FNint(N%)=N%
9020 DEF PROClocal : LOCAL A% : A%=-X : PRINT "1330 ";A% : ENDPROC
9900 DATA 1E10, 1E10
9910 REM expect: error at 1010: Number is out of range
9911 REM expect: error at 1020: Number is out of range
9912 REM expect: 1030 2147483647 -2147483648
9913 REM expect: error at 1040: Number is out of range
9914 REM expect: error at 1050: Number is out of range
9915 REM expect: error at 1060: Number is out of range
9916 REM expect: 1070 error at 1070: Number is out of range
9917 REM expect: 1080 2
9918 REM expect: error at 1090: Number is out of range
9919 REM expect: 1100 error at 1100: Number is out of range
9920 REM expect: error at 1110: Number is out of range
9921 REM expect: error at 1120: Number is out of range
9922 REM expect: 1130 error at 1130: Number is out of range
9923 REM expect: 1140 error at 1140: Number is out of range
9924 REM expect: 1150 error at 1150: Number is out of range
9925 REM expect: 1160 error at 1160: Number is out of range
9926 REM expect: 1170 error at 1170: Number is out of range
9927 REM expect: 1180 error at 1180: Number is out of range
9928 REM expect: 1190 error at 1190: Number is out of range
9929 REM expect: 1200 error at 1200: Number is out of range
9930 REM expect: error at 1210: Number is out of range
9931 REM expect: error at 1220: Number is out of range
9932 REM expect: error at 1230: Number is out of range
9933 REM expect: error at 1240: Number is out of range
9934 REM expect: error at 1250: Number is out of range
9935 REM expect: 1260 error at 1260: Number is out of range
9936 REM expect: 1270 7
9937 REM expect: 1280 -1 -1 -2.14748365E+09
9938 REM expect: 1290 98765432109
9939 REM expect: error at 1300: Number is out of range
9940 REM expect: 1310 2147483647 -2147483648 0
9941 REM expect: error at 1320: Number is out of range
9942 REM expect: error at 9020: Number is out of range
9943 REM expect: error at 1340: Number is out of range
9944 REM expect: error at 1350: Number is out of range
9945 REM expect: 1360 error at 1360: Number is out of range
9946 REM expect: 1370 0
9947 REM expect: 1380 -1
9948 REM expect: error at 1390: Number is out of range
9949 REM expect: 1400 error at 1400: Number is out of range
9950 REM expect: error at 1010: Number is out of range
9951 REM expect: error at 1020: Number is out of range
9952 REM expect: 1030 2147483647 -2147483648
9953 REM expect: error at 1040: Number is out of range
9954 REM expect: error at 1050: Number is out of range
9955 REM expect: error at 1060: Number is out of range
9956 REM expect: 1070 error at 1070: Number is out of range
9957 REM expect: 1080 2
9958 REM expect: error at 1090: Number is out of range
9959 REM expect: 1100 error at 1100: Number is out of range
9960 REM expect: error at 1110: Number is out of range
9961 REM expect: error at 1120: Number is out of range
9962 REM expect: 1130 error at 1130: Number is out of range
9963 REM expect: 1140 error at 1140: Number is out of range
9964 REM expect: 1150 error at 1150: Number is out of range
9965 REM expect: 1160 error at 1160: Number is out of range
9966 REM expect: 1170 error at 1170: Number is out of range
9967 REM expect: 1180 error at 1180: Number is out of range
9968 REM expect: 1190 error at 1190: Number is out of range
9969 REM expect: 1200 error at 1200: Number is out of range
9970 REM expect: error at 1210: Number is out of range
9971 REM expect: error at 1220: Number is out of range
9972 REM expect: error at 1230: Number is out of range
9973 REM expect: error at 1240: Number is out of range
9974 REM expect: error at 1250: Number is out of range
9975 REM expect: 1260 error at 1260: Number is out of range
9976 REM expect: 1270 7
9977 REM expect: 1280 -1 -1 -2.14748365E+09
9978 REM expect: 1290 98765432109
9979 REM expect: error at 1300: Number is out of range
9980 REM expect: 1310 2147483647 -2147483648 0
9981 REM expect: error at 1320: Number is out of range
9982 REM expect: error at 9020: Number is out of range
9983 REM expect: error at 1340: Number is out of range
9984 REM expect: error at 1350: Number is out of range
9985 REM expect: 1360 error at 1360: Number is out of range
9986 REM expect: 1370 0
9987 REM expect: 1380 -1
9988 REM expect: error at 1390: Number is out of range
9989 REM expect: 1400 error at 1400: Number is out of range
