10 REM A CASE destination overwritten by the program gives an error, not a crash
20 FOR I%=1 TO 2
30 CASE I%*3 OF
40 WHEN 3:PRINT "three":PROCpoke
50 ENDCASE
60 NEXT
70 END
80 DEF PROCpoke
90 FOR A%=PAGE TO TOP
100 IF ?A%=&91 THEN T%=!(A%+1):T%!4=&7FFFFFF0:ENDPROC
110 NEXT
120 ENDPROC
130 REM expect: three
140 REM expect error: The interpreter has gone wrong at line 40 in mainstate
