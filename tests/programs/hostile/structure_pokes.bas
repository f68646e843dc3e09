REM A structure's record, layout and data are workspace memory: a program that writes them gets
REM errors, never a crash. Writing the data word is how a structure is made to name other data.
DIM s{a%, b$, c{x, y%}, e&(3)}
s.a% = 1 : s.b$ = "one" : s.c.y% = 11
DIM block% DIM(s{}) - 1
FOR i% = 0 TO DIM(s{}) - 1 : block%?i% = 0 : NEXT
R% = ^s{} : D% = !(R% + 4) : L% = !R%
!(R% + 4) = block% : s.a% = 2 : s.b$ = "two" : PRINT ;s.a%; " "; s.b$; " "; s.c.y% :REM expect: 2 two 0
!(R% + 4) = D% : PRINT ;s.a%; " "; s.b$; " "; s.c.y% :REM expect: 1 one 11
PRINT ;!block%; " "; block%!4 :REM expect: 2 3
FOR case% = 1 TO 4 : PROCtry(case%) : NEXT
REM expect: 1: The data of structure 's{}' is out of range
REM expect: 2: The data of structure 's{}' is out of range
REM expect: 3: The layout of structure 's{}' has been overwritten
REM expect: 4: The layout of structure 's{}' has been overwritten
REM every byte of the layout and of its member entries overwritten in turn with values that matter
REM (the data is put back after each, since a moved member may write over the string's descriptor)
N% = 0 : E% = 0 : Z% = DIM(s{}) : DIM keep% Z%
FOR i% = 0 TO Z% - 1 : keep%?i% = D%?i% : NEXT
FOR at% = 0 TO 12 + 4 * 24 - 1
  old% = L%?at%
  FOR v% = 0 TO 4
    L%?at% = FNpick(v%, old%)
    PROCuse
    FOR i% = 0 TO Z% - 1 : D%?i% = keep%?i% : NEXT
  NEXT
  L%?at% = old%
NEXT
PRINT N% > 0, E% > 0 :REM expect:         -1        -1
PRINT ;s.a%; " "; s.b$; " "; s.c.y% :REM expect: 1 one 11
END
DEF PROCtry(n%)
ON ERROR LOCAL PRINT STR$(n%); ": "; REPORT$ : !(R% + 4) = D% : !R% = L% : ENDPROC
CASE n% OF
WHEN 1 : !(R% + 4) = HIMEM - 2 : PRINT s.a%
WHEN 2 : !(R% + 4) = -4 : PRINT s.b$
WHEN 3 : !R% = 12345 : PRINT s.c.x
WHEN 4 : !R% = L% + 1 : DIM t{} = s{}
ENDCASE
ENDPROC
DEF FNpick(v%, old%)
IF v% = 0 THEN = old% EOR 1
IF v% = 1 THEN = 255
IF v% = 2 THEN = (old% + 16) AND 255
IF v% = 3 THEN = 0
= old% EOR 128
DEF PROCuse
ON ERROR LOCAL E% += 1 : ENDPROC
x% = s.a% + s.c.y% + s.e&(2) + DIM(s{}) : s.c.x = 1 : s.e&(3) = 5 : s.a% = 1
N% += 1
ENDPROC
