REM Palindromes: reverse strings, strip punctuation, compare ignoring case
FOR I%=1 TO 4
  READ S$
  IF FNpal(S$) THEN R$="yes" ELSE R$="no"
  PRINT FNrev(S$);" | ";R$
NEXT
DATA "Madam","A man, a plan, a canal: Panama","Tolvan","Was it a car or a cat I saw?"
END
DEF FNrev(A$)
LOCAL B$,I%
FOR I%=LEN(A$) TO 1 STEP -1:B$+=MID$(A$,I%,1):NEXT
=B$
DEF FNclean(A$)
LOCAL B$,C$,I%
FOR I%=1 TO LEN(A$)
  C$=MID$(A$,I%,1)
  IF C$>="a" AND C$<="z" THEN C$=CHR$(ASC(C$)-32)
  IF C$>="A" AND C$<="Z" THEN B$+=C$
NEXT
=B$
DEF FNpal(A$)=FNclean(A$)=FNrev(FNclean(A$))
REM expect: madaM | yes
REM expect: amanaP :lanac a ,nalp a ,nam A | yes
REM expect: navloT | no
REM expect: ?was I tac a ro rac a ti saW | yes
