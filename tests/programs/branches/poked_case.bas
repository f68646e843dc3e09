10 REM A CASE table overwritten by the program gives an error, not a crash
20 FOR I%=1 TO 2
30 CASE I% OF
40 WHEN 1:PRINT "one":PROCpoke
50 WHEN 2:PRINT "wrong"
60 ENDCASE
70 NEXT
80 END
90 DEF PROCpoke
100 FOR A%=PAGE TO TOP
110 IF ?A%=&91 THEN T%=!(A%+1):!T%=&7FFFFFFF:ENDPROC
120 NEXT
130 ENDPROC
140 REM expect: one
150 REM expect error: The interpreter has gone wrong at line 30 in mainstate
