10 REM A RETURN parameter is written back when an error unwinds past the call
20 ON ERROR PRINT "w";w:END
30 w=1:PROCerr(w)
40 PRINT "never"
50 DEF PROCerr(RETURN e):e=9:ERROR 1,"stop"
60 REM expect: w9
