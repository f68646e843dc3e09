10 REM LOCAL variables, arrays, DATA and ERROR
20 A%=1:B=2.5:C$="outer":PROCl:PRINT "a";A%;" b";B;" c";C$
30 REM expect: l0 0 []
40 REM expect: see9in
50 REM expect: a1 b2.5 couter
60 PROCarr:PROCarr
70 REM expect: q4
80 REM expect: q4
90 DIM G(2):G(1)=5:PROCglobal:PRINT "g";G(1)
100 REM expect: inner1
110 REM expect: g5
120 PROCstrarr
130 REM expect: xy
140 DIM M% 8:?M%=7:!(M%+4)=99:PROCind:PRINT "m";?M%;" ";!(M%+4)
150 REM expect: i0 0
160 REM expect: m7 99
170 DIM S% 20:$S%="text":PROCdol:PRINT $S%
180 REM expect: []
190 REM expect: text
200 READ x:PRINT "x";x
210 REM expect: x1
220 PROCdata
230 REM expect: y9
240 READ x:PRINT "x";x
250 REM expect: x2
260 DATA 1,2,3
270 PRINT FNlocalret
280 REM expect: local text
290 PROCdeep(3)
300 REM expect: d3 v3
310 REM expect: d2 v2
320 REM expect: d1 v1
330 REM expect: back v1
340 REM expect: back v2
350 REM expect: back v3
360 END
1000 DEF PROCl:LOCAL A%,B,C$:PRINT "l";A%;" ";B;" [";C$;"]":A%=9:C$="in":PROCsee:ENDPROC
1010 DEF PROCsee:PRINT "see";A%;C$:ENDPROC
1020 DEF PROCarr:LOCAL Q():DIM Q(3):Q(3)=Q(3)+4:PRINT "q";Q(3):ENDPROC
1030 DEF PROCglobal:LOCAL G():DIM G(1):G(1)=1:PRINT "inner";G(1):ENDPROC
1040 DEF PROCstrarr:LOCAL T$():DIM T$(2):T$(1)="x":T$(2)="y":PRINT T$(1);T$(2):ENDPROC
1050 DEF PROCind:LOCAL ?M%,!(M%+4):PRINT "i";?M%;" ";!(M%+4):ENDPROC
1060 DEF PROCdol:LOCAL $S%:PRINT "[";$S%;"]":ENDPROC
1070 DEF PROCdata
1072 LOCAL DATA
1074 RESTORE 1080:READ y:PRINT "y";y:ENDPROC
1080 DATA 9
1090 DEF FNlocalret:LOCAL L$:L$="local text":=L$
1100 DEF PROCdeep(n%):LOCAL v%:v%=n%:PRINT "d";n%;" v";v%
1110 IF n%>1 THEN PROCdeep(n%-1)
1120 PRINT "back v";v%:ENDPROC
