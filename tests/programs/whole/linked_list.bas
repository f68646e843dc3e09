REM A sorted linked list of structures: each node is a block of memory the size of the node
REM structure, and the structure is pointed at a node by writing its data word.
DIM node{value%, name$, next%}
head% = 0
RESTORE
REPEAT
  READ n$, v%
  IF n$ <> "" THEN PROCinsert(n$, v%)
UNTIL n$ = ""
PROClist
PROCremove("plum") : PROCremove("apple") : PROCremove("nothing")
PROClist
PRINT "Total: "; FNtotal
END

DATA pear, 30, apple, 12, plum, 44, fig, 7, kiwi, 19, "", 0

REM Points node{} at the node whose data is at p%.
DEF PROCat(p%) : !(^node{} + 4) = p% : ENDPROC

DEF PROCinsert(n$, v%)
LOCAL new%, prev%, p%, found%
DIM new% DIM(node{}) - 1
FOR i% = 0 TO DIM(node{}) - 1 : new%?i% = 0 : NEXT
PROCat(new%) : node.name$ = n$ : node.value% = v%
p% = head% : prev% = 0 : found% = FALSE
WHILE p% AND NOT found%
  PROCat(p%)
  IF node.value% > v% THEN found% = TRUE ELSE prev% = p% : p% = node.next%
ENDWHILE
PROCat(new%) : node.next% = p%
IF prev% THEN PROCat(prev%) : node.next% = new% ELSE head% = new%
ENDPROC

DEF PROCremove(n$)
LOCAL p%, prev%
p% = head%
WHILE p%
  PROCat(p%)
  IF node.name$ = n$ THEN
    IF prev% THEN next% = node.next% : PROCat(prev%) : node.next% = next% ELSE head% = node.next%
    PRINT "Removed "; n$
    ENDPROC
  ENDIF
  prev% = p% : p% = node.next%
ENDWHILE
PRINT "No "; n$; " in the list"
ENDPROC

DEF PROClist
LOCAL p%
p% = head%
WHILE p%
  PROCat(p%)
  PRINT node.name$; TAB(8); node.value%
  p% = node.next%
ENDWHILE
ENDPROC

DEF FNtotal
LOCAL p%, t%
p% = head%
WHILE p% : PROCat(p%) : t% += node.value% : p% = node.next% : ENDWHILE
= t%
