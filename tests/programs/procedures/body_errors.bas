10 REM Errors raised in bodies: each case names the line to go on with
20 ON ERROR PRINT REPORT$:GOTO (N%)
30 N%=40:PROCendfn:REM expect: ENDPROC encountered outside a PROC
40 N%=50:PROCeq:REM expect: '=' (function return) encountered outside a function
50 N%=70:X=FNret:REM expect: RETURN encountered outside a subroutine
70 N%=80:X=FNbad:REM expect: Type mismatch: number or string wanted
80 N%=90:PROCafter:PRINT "x";x:REM expect: x3
90 PRINT "end"
100 REM expect: end
110 END
1000 DEF PROCendfn:X=FNe:ENDPROC
1010 DEF FNe:ENDPROC
1020 DEF PROCeq:=5
1030 DEF FNret:RETURN
1050 DEF FNbad:DIM Z(1):=Z()
1060 DEF PROCafter:x=3:ENDPROC
