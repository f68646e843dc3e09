10 REM A program in the numbered style: loops made of GOTO, a GOSUB subroutine and IF ... THEN
20 REM line, counting the primes below 700,000 by trial division and summing their digits.
30 N% = 2 : C% = 0 : S% = 0
40 IF N% >= 700000 THEN GOTO 200
50 D% = 2
60 IF D% * D% > N% THEN GOTO 100
70 IF N% MOD D% = 0 THEN GOTO 120
80 D% = D% + 1
90 GOTO 60
100 C% = C% + 1
110 GOSUB 300
120 N% = N% + 1
130 GOTO 40
200 PRINT C%; " "; S%
210 END
300 M% = N%
310 IF M% = 0 THEN RETURN
320 S% = S% + M% MOD 10
330 M% = M% DIV 10
340 GOTO 310
