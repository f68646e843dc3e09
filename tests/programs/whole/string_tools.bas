REM String utilities: word count, title case, replace
S$ = "the quick brown fox jumps over the lazy dog"
PRINT FNtitle(S$)
PRINT FNreplace(S$, "the", "a")
PRINT "Words: ";FNwords(S$)
PRINT "Upper: ";FNupper(S$)
PRINT STRING$(3, "-=");"|";RIGHT$(S$,3);"|";LEFT$(S$);"|";RIGHT$(S$)
A$ = "Hello World" : MID$(A$, 7, 5) = "There" : PRINT A$
A$ = "abc" : LEFT$(A$, 1) = "XYZ" : RIGHT$(A$,1)="!" : PRINT A$
PRINT INSTR("banana", "an", 3), INSTR("banana", ""), INSTR("", "a")
PRINT ASC("A"), CHR$(66), ASC(""), LEN(STRING$(255,"x"))
PRINT "[";STR$~255;"] [";STR$(-0.5);"] [";VAL("&FF");"] [";VAL("1E3");"]"
END
DEF FNtitle(a$) LOCAL i%, r$, up%
up% = TRUE
FOR i% = 1 TO LEN a$
  c$ = MID$(a$, i%, 1)
  IF up% AND c$ >= "a" AND c$ <= "z" THEN c$ = CHR$(ASC c$ - 32)
  up% = (c$ = " ")
  r$ += c$
NEXT
= r$
DEF FNreplace(a$, f$, t$) LOCAL p%
p% = INSTR(a$, f$)
WHILE p%
  a$ = LEFT$(a$, p%-1) + t$ + MID$(a$, p%+LEN f$)
  p% = INSTR(a$, f$, p% + LEN t$)
ENDWHILE
= a$
DEF FNwords(a$) LOCAL n%, p%
REPEAT
  n% += 1
  p% = INSTR(a$, " ", p%+1)
UNTIL p% = 0
= n%
DEF FNupper(a$) LOCAL i%
FOR i% = 1 TO LEN a$
  IF MID$(a$,i%,1) >= "a" AND MID$(a$,i%,1) <= "z" THEN MID$(a$,i%,1) = CHR$(ASC MID$(a$,i%,1) AND &DF)
NEXT
= a$
