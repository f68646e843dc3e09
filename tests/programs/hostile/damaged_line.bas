10 REM A byte that no statement can start with, poked into a library line in the heap, is an
20 REM internal error at that line, not a crash.
30 TRACE RETURN OFF:LIBRARY "fixtures/poke_lib.bas"
40 FOR A%=LOMEM TO END-4
50 IF ?A%=2 AND A%?1=26 AND A%?2=ASC"=" AND A%?3=&11 THEN F%=A%
60 NEXT
70 PRINT F%<>0 :REM expect:         -1
80 ?F%=&0E
90 PROCbad
100 REM expect error: The interpreter has gone wrong at line 2 in statement in PROCbad in library 'fixtures/poke_lib.bas'
