REM A binary search tree of words kept in an array of structures: each node holds its word,
REM a count and the indexes of its two subtrees (0: none; node 0 is unused).
DIM tree{(40) word$, count%, left%, right%}
nodes% = 0 : root% = 0
text$ = "the quick brown fox jumps over the lazy dog and the dog sleeps while the fox runs over the hill"
REPEAT
  sp% = INSTR(text$ + " ", " ")
  w$ = LEFT$(text$, sp% - 1) : text$ = MID$(text$, sp% + 1)
  root% = FNinsert(root%, w$)
UNTIL text$ = ""
PRINT "Distinct words: "; nodes%
PROCinorder(root%)
PRINT "Depth: "; FNdepth(root%)
PRINT "Most used: "; FNmost(root%)
f% = FNfind(root%, "dog") : PRINT "dog is node "; f%; ", seen "; tree{(f%)}.count%; " times"
PRINT "cat is node "; FNfind(root%, "cat")
END

DEF FNinsert(n%, w$)
IF n% = 0 THEN
  nodes% += 1
  tree{(nodes%)}.word$ = w$ : tree{(nodes%)}.count% = 1
  = nodes%
ENDIF
CASE TRUE OF
  WHEN w$ < tree{(n%)}.word$ : tree{(n%)}.left% = FNinsert(tree{(n%)}.left%, w$)
  WHEN w$ > tree{(n%)}.word$ : tree{(n%)}.right% = FNinsert(tree{(n%)}.right%, w$)
  OTHERWISE tree{(n%)}.count% += 1
ENDCASE
= n%

DEF PROCinorder(n%)
IF n% = 0 THEN ENDPROC
PROCinorder(tree{(n%)}.left%)
PRINT tree{(n%)}.word$; TAB(8); STRING$(tree{(n%)}.count%, "*")
PROCinorder(tree{(n%)}.right%)
ENDPROC

DEF FNdepth(n%)
LOCAL l%, r%
IF n% = 0 THEN = 0
l% = FNdepth(tree{(n%)}.left%) : r% = FNdepth(tree{(n%)}.right%)
IF l% > r% THEN = l% + 1 ELSE = r% + 1

DEF FNmost(n%)
LOCAL best$, b$
IF n% = 0 THEN = ""
best$ = tree{(n%)}.word$
b$ = FNmost(tree{(n%)}.left%) : IF b$ <> "" THEN IF FNcount(b$) > FNcount(best$) THEN best$ = b$
b$ = FNmost(tree{(n%)}.right%) : IF b$ <> "" THEN IF FNcount(b$) > FNcount(best$) THEN best$ = b$
= best$

DEF FNcount(w$) = tree{(FNfind(root%, w$))}.count%

DEF FNfind(n%, w$)
WHILE n% <> 0
  IF w$ = tree{(n%)}.word$ THEN = n%
  IF w$ < tree{(n%)}.word$ THEN n% = tree{(n%)}.left% ELSE n% = tree{(n%)}.right%
ENDWHILE
= 0
