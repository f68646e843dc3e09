10 REM The saved value of an FN's formal is read back from the stack when the call ends: a
20 REM program that overwrites it there sees the new value put back. Q% of FNa marks where
30 REM FNb's frame lies (the room of each part of a call is fixed: see call_room.bas).
40 N%=7:A%=FNa(1):B%=A%+140
50 X%=&5A5A:PRINT FNb(5);" ";N%
60 N%=7:X%=0:PRINT FNb(5);" ";N%
70 END
80 DEF FNa(N%):DIM Q% LOCAL 3:=Q%
90 DEF FNb(N%):IF X% THEN !B%=!B% EOR X%
100 =N%*2
1000 REM expect:         10 23133
1010 REM expect:         10 7
