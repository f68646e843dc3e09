REM Text adventure fragment: rooms in DATA, commands from standard input, GOSUB and ON GOTO
DIM room$(4), exits%(4,3)
FOR r%=1 TO 4 : READ room$(r%) : FOR d%=0 TO 3 : READ exits%(r%,d%) : NEXT : NEXT
here%=1 : moves%=0
ON ERROR IF ERR=17 THEN PRINT : PRINT "Out of input after ";moves%;" moves" : END ELSE PRINT REPORT$ : END
REPEAT
  GOSUB 1000
  INPUT LINE "> " c$
  c$=FNlower(c$)
  d%=INSTR("nsew", LEFT$(c$,1))
  IF c$="look" THEN d%=5
  IF c$="quit" THEN d%=6
  ON d% GOTO 100,100,100,100,200,300 ELSE PRINT "I don't understand '";c$;"'" : GOTO 400
100 IF exits%(here%,d%-1)=0 THEN PRINT "You can't go that way." ELSE here%=exits%(here%,d%-1) : moves%+=1
  GOTO 400
200 PRINT "You see ";room$(here%);" again."
  GOTO 400
300 PRINT "Bye after ";moves%;" moves." : END
400 UNTIL here%=4
PRINT "You found the treasure in ";moves%;" moves!"
END
1000 PRINT "You are in ";room$(here%);"."
RETURN
DEF FNlower(a$) LOCAL i%, c%
FOR i%=1 TO LEN a$ : c%=ASC MID$(a$,i%,1)
  IF c%>=65 AND c%<=90 THEN MID$(a$,i%,1)=CHR$(c%+32)
NEXT
=a$
DATA "a dusty hall", 2,0,3,0
DATA "a kitchen", 0,1,0,0
DATA "a library", 4,0,0,1
DATA "the vault", 0,0,0,0
