REM Text processing: words, the longest word and letter counts from DATA
DIM N%(25)
W%=0:L$="":T%=0
READ S$
WHILE S$<>"*"
  P%=1
  REPEAT
    Q%=INSTR(S$+" "," ",P%)
    IF Q%>P% THEN
      WD$=MID$(S$,P%,Q%-P%):W%+=1
      IF LEN(WD$)>LEN(L$) THEN L$=WD$
    ENDIF
    P%=Q%+1
  UNTIL P%>LEN(S$)
  FOR I%=1 TO LEN(S$)
    C%=ASC(MID$(S$,I%,1)) AND &DF
    IF C%>=65 AND C%<=90 THEN N%(C%-65)+=1:T%+=1
  NEXT
  READ S$
ENDWHILE
PRINT "Words: ";W%
PRINT "Longest: ";L$
PRINT "Letters: ";T%;", e appears ";N%(4);" times"
DATA "The quick brown fox jumps over the lazy dog"
DATA "Pack my box with five dozen liquor jugs"
DATA *
REM expect: Words: 17
REM expect: Longest: liquor
REM expect: Letters: 67, e appears 5 times
