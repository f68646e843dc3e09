1 REM Calls through their forms that end a THEN part, come before ELSE or another statement, are
2 REM chosen by ON, or follow a call without parameters: each returns where its statement ends.
10 FOR I%=1 TO 4
20 IF I% AND 1 THEN PROCa(I%,2) ELSE PROCa(I%*10,I%/3)
30 ON I% MOD 2+1 PROCa(1,1),PROCa(2,2)
40 IF I%>2 THEN PROCb:PROCa(I%,-1):PRINT "x"
50 NEXT
60 PROCa(1,2) : REM trailing
70 PROCa(1,2):PROCa(3,4)
80 END
90 DEF PROCa(A%,B):PRINT ;A%;" ";B:ENDPROC
100 DEF PROCb:PRINT "b";:ENDPROC
1000 REM expect: 1 2
1010 REM expect: 2 2
1020 REM expect: 20 0.666666667
1030 REM expect: 1 1
1040 REM expect: 3 2
1050 REM expect: 2 2
1060 REM expect: b3 -1
1070 REM expect: x
1080 REM expect: 40 1.33333333
1090 REM expect: 1 1
1100 REM expect: b4 -1
1110 REM expect: x
1120 REM expect: 1 2
1130 REM expect: 1 2
1140 REM expect: 3 4
