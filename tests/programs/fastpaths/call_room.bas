10 REM The room a call takes on the stack, measured by the address of a LOCAL block one
20 REM call deeper, for each kind of call frame.
30 DIM P%(3)
40 PROCr(1):PRINT P%(1)-P%(2)
50 PROCl(1):PRINT P%(1)-P%(2)
60 X%=FNr(1):PRINT P%(1)-P%(2)
70 X%=FNl(1):PRINT P%(1)-P%(2)
80 X%=FNs(1,"s"):PRINT P%(1)-P%(2)
90 X%=FNt(1,2.5):PRINT P%(1)-P%(2)
100 END
200 DEF PROCr(N%):DIM Q% LOCAL 3:P%(N%)=Q%:IF N%<2 THEN PROCr(N%+1)
210 ENDPROC
220 DEF PROCl(N%):LOCAL A%,B:DIM Q% LOCAL 3:P%(N%)=Q%:IF N%<2 THEN PROCl(N%+1)
230 ENDPROC
240 DEF FNr(N%):DIM Q% LOCAL 3:P%(N%)=Q%:IF N%<2 THEN =FNr(N%+1)
250 =0
260 DEF FNl(N%):LOCAL A%,B:DIM Q% LOCAL 3:P%(N%)=Q%:IF N%<2 THEN =FNl(N%+1)
270 =0
280 DEF FNs(N%,S$):LOCAL A%:DIM Q% LOCAL 3:P%(N%)=Q%:IF N%<2 THEN =FNs(N%+1,S$)
290 =0
300 DEF FNt(N%,F):DIM Q% LOCAL 3:P%(N%)=Q%:IF N%<2 THEN =1+FNt(N%+1,F)
310 =0
1000 REM expect:         52
1010 REM expect:         92
1020 REM expect:        156
1030 REM expect:        196
1040 REM expect:        196
1050 REM expect:        184
