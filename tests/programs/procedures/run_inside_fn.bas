10 REM RUN and CHAIN made inside functions and procedures leave those calls: a program that
20 REM restarts itself that way any number of times never runs out of room
30 N%+=1
40 IF N%<50000 THEN X=FNagain(N%)
50 PRINT "ran ";N%:N%=1E6:PROCchain
60 DEF FNagain(A):LOCAL B:B=EVAL("A+1"):RUN 30
70 DEF PROCchain:LOCAL C%:CHAIN "fixtures/rechain.bas"
80 REM expect: ran 50000
90 REM expect: chained 30000
100 REM expect: done
