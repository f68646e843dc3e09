10 REM GOTO, computed GOTO, GOSUB and RETURN
20 GOTO 40
30 PRINT "wrong"
40 PRINT "goto"
50 REM expect: goto
60 GOTO (100+20)
100 PRINT "wrong"
120 PRINT "computed"
130 REM expect: computed
140 GOSUB 500:PRINT "back"
150 REM expect: sub
160 REM expect: back
170 GOSUB 500
180 PRINT "back again"
190 REM expect: sub
200 REM expect: back again
210 N%=0:GOSUB 600:PRINT "nested";N%
220 REM expect: nested3
230 GOSUB 700:PRINT "loop dropped by RETURN"
240 REM expect: loop dropped by RETURN
250 L%=260:GOTO (L%)
260 PRINT "variable target"
270 REM expect: variable target
280 FOR I%=1 TO 3:GOSUB 800:NEXT:PRINT "total";T%
290 REM expect: total6
300 PROCsub:PRINT "gosub in proc"
305 REM expect: sub
310 REM expect: gosub in proc
320 GOSUB (500)
330 REM expect: sub
340 END
500 PRINT "sub":RETURN
600 N%=N%+1:IF N%<3 THEN GOSUB 600
610 RETURN
700 FOR Q%=1 TO 10:REPEAT:RETURN
800 T%=T%+I%:RETURN
900 DEF PROCsub:GOSUB 500:ENDPROC
