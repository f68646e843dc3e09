10 REM The same in a numbered program; an upper-case word is still the keyword.
20 old=1:new=old+1:print=5
30 PRINT "";old;new;print
40 REM expect: 125
