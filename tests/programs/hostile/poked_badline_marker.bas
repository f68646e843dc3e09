10 REM The marker of a bad line, poked into a library line with an error number whose message takes
20 REM arguments, is an internal error; the message used to read arguments never passed and crash.
30 TRACE RETURN OFF:LIBRARY "fixtures/poke_lib.bas"
40 FOR A%=LOMEM TO END-4
50 IF ?A%=2 AND A%?1=26 AND A%?2=ASC"=" AND A%?3=&11 THEN F%=A%
60 NEXT
70 ?F%=&FD:F%?1=13
80 PROCbad
90 REM expect error: The interpreter has gone wrong at line 2 in statement in PROCbad in library 'fixtures/poke_lib.bas'
