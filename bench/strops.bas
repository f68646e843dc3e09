REM String work: building a string with +, INSTR, MID$, LEFT$, ASC, CHR$ and comparisons.
PROCmain
END

DEF PROCmain
LOCAL round%, text$, count%, vowels%, i%, c%, word$, best$, pos%, total%
FOR round% = 1 TO 1200
  text$ = ""
  FOR i% = 1 TO 2000
    text$ = text$ + CHR$(97 + (i% * 7 + round%) MOD 26)
    IF i% MOD 9 = 0 THEN text$ = text$ + " "
  NEXT
  vowels% = 0
  FOR i% = 1 TO LEN(text$)
    c% = ASC(MID$(text$, i%, 1))
    IF c% = 97 OR c% = 101 OR c% = 105 OR c% = 111 OR c% = 117 THEN vowels% += 1
  NEXT
  best$ = "" : pos% = 1 : count% = 0
  REPEAT
    i% = INSTR(text$, " ", pos%)
    IF i% = 0 THEN i% = LEN(text$) + 1
    word$ = MID$(text$, pos%, i% - pos%)
    IF word$ > best$ THEN best$ = word$
    IF LEFT$(word$, 1) = "a" THEN count% += 1
    pos% = i% + 1
  UNTIL pos% > LEN(text$)
  total% += vowels% + count%
NEXT
PRINT total%; " "; best$
ENDPROC
