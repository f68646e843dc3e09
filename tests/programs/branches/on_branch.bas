10 REM ON ... GOTO, GOSUB and PROC with ELSE
20 ON 2 GOTO 100,200,300
100 PRINT "wrong":END
200 PRINT "two"
210 REM expect: two
220 ON 3 GOTO 100, 200 ELSE PRINT "no"
230 REM expect: no
240 A%=400:B%=500
250 ON 2 GOTO (A%),(B%)
400 PRINT "wrong":END
500 PRINT "second computed"
510 REM expect: second computed
520 ON 1 GOSUB 900:PRINT "back"
530 REM expect: sub900
540 REM expect: back
550 ON 2 GOSUB 900,950 ELSE PRINT "wrong"
560 PRINT "after gosub with else"
570 REM expect: sub950
580 REM expect: after gosub with else
590 ON 0 GOTO 100 ELSE PRINT "zero else"
600 REM expect: zero else
610 ON -5 GOTO 100 ELSE PRINT "negative else"
620 REM expect: negative else
630 X=2.7:ON X GOTO 100,640
640 PRINT "float index"
650 REM expect: float index
660 ON 2 PROCa(1),PROCa(2) ELSE PRINT "wrong"
670 REM expect: a2
680 ON 3 PROCa(1),PROCa(2) ELSE PRINT "proc else"
690 REM expect: proc else
700 ON 1 PROCb:PRINT "after on proc"
710 REM expect: b
720 REM expect: after on proc
730 ON 2 GOTO 100,(700+40)
740 PRINT "bracketed entry"
750 REM expect: bracketed entry
760 ON 2 PROCa(FNpair(1,2)),PROCa(FNpair(3,4))
770 REM expect: a34
780 END
800 DEF PROCa(n):PRINT "a";n:ENDPROC
810 DEF PROCb:PRINT "b":ENDPROC
820 DEF FNpair(x,y)=x*10+y
900 PRINT "sub900":RETURN
950 PRINT "sub950":RETURN
