10 REM What leaving a structure puts back: LOCAL values, RETURN results, $ places with their CR, also when an error unwinds
20 DIM A% 40,B% 40:P%=B%
30 $A%="caller":$B%="formal-old"
40 PROCd($A%):PRINT $A%;"|";STR$(A%?3);"|";$B%                    :REM expect: new|13|formal-old
50 $A%="before":PROCl:PRINT $A%;"|";STR$(A%?6)                     :REM expect: before|13
60 y=1:z$="a":q=7:FOR i%=1 TO 3:PROCa(y,z$):NEXT
70 PRINT STR$(y);" ";z$;" ";STR$(q);" ";STR$(i%)                     :REM expect: 5 changed 7 4
80 ON ERROR PRINT REPORT$;" ";STR$(y);" ";z$;" ";STR$(q);" ";$A%;" ";STR$(A%?6):END
90 y=1:z$="a":PROCe(y,z$)
100 REM expect: Division by zero 5 changed 7 before 13
110 DEF PROCd(RETURN $P%):$P%="new":ENDPROC
120 DEF PROCl:LOCAL $A%:$A%="xy":ENDPROC
130 DEF PROCa(RETURN x,RETURN s$):LOCAL q:q=99:x=5:s$="changed":ENDPROC
140 DEF PROCe(RETURN x,RETURN s$):LOCAL q,$A%:q=99:$A%="longer text":x=5:s$="changed":PRINT 1/0
