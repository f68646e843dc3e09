REM Towers of Hanoi: the moves for three discs, and the count for ten
M%=0
PROChanoi(3,1,3,2,TRUE)
PRINT "Moves: ";M%
M%=0
PROChanoi(10,1,3,2,FALSE)
PRINT "Ten discs take ";M%;" moves"
END
DEF PROChanoi(N%,F%,T%,V%,SHOW%)
IF N%=0 THEN ENDPROC
PROChanoi(N%-1,F%,V%,T%,SHOW%)
M%+=1
IF SHOW% THEN PRINT "Disc ";N%;" from ";F%;" to ";T%
PROChanoi(N%-1,V%,T%,F%,SHOW%)
ENDPROC
REM expect: Disc 1 from 1 to 3
REM expect: Disc 2 from 1 to 2
REM expect: Disc 1 from 3 to 2
REM expect: Disc 3 from 1 to 3
REM expect: Disc 1 from 2 to 1
REM expect: Disc 2 from 2 to 3
REM expect: Disc 1 from 1 to 3
REM expect: Moves: 7
REM expect: Ten discs take 1023 moves
