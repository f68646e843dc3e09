10 REM GOSUB and RETURN with ON GOSUB choosing the routine: a small menu dispatcher
20 FOR C%=1 TO 4
30   ON C% GOSUB 100,200,300 ELSE PRINT "no routine for ";C%
40 NEXT
50 PRINT "Total ";T%
60 END
100 T%+=1:PRINT "one":RETURN
200 T%+=2:PRINT "two":RETURN
300 T%+=3:PRINT "three":RETURN
310 REM expect: one
320 REM expect: two
330 REM expect: three
340 REM expect: no routine for 4
350 REM expect: Total 6
