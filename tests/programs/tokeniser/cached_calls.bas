10 REM Cached calls and variables are cleared and found again on a second RUN, with bytes inside
20 REM strings and line numbers that look like markers (205 is the PROC token, 173 the FN token)
30 GOTO 205
173 A%+=1:IF A%<2 THEN RUN ELSE END
205 A$="ͭ":IF A%>5 THEN 205,173 ELSE PROCshow(A$):B=FNtwice(LEN(A$)):PRINT "";B:GOTO 173
300 DEF PROCshow(s$):PRINT "";LEN(s$);" ";A%
310 ENDPROC
320 DEF FNtwice(n)=n*2
330 REM expect: 4 0
340 REM expect: 8
350 REM expect: 4 1
360 REM expect: 8
