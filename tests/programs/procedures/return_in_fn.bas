10 REM RETURN inside a function to a GOSUB made outside it is refused
20 TRACE RETURN OFF
30 GOSUB 50
40 END
50 X=FNret:END
60 DEF FNret:RETURN
70 REM expect error: RETURN encountered outside a subroutine at line 60 in FNret
