10 REM A cached GOTO destination overwritten by the program gives an error, not a crash
20 N%=N%+1:IF N%=2 THEN PROCpoke
30 GOTO 50
40 PRINT "wrong"
50 IF N%<3 THEN PRINT "reached";N%:GOTO 20
60 DEF PROCpoke
70 FOR A%=PAGE TO TOP
80 IF ?A%=&B1 AND A%?1=&1F THEN !(A%+2)=&7FFFFFF0:ENDPROC
90 NEXT
100 PRINT "not found":ENDPROC
110 REM expect: reached1
120 REM expect error: The interpreter has gone wrong at line 30 in mainstate
