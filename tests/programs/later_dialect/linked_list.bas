REM A linked list of structures in the later dialect's style: nodes from a PRIVATE free list,
REM EXIT WHILE in the searches, compound assignment on members, continued lines.
      max% = 20 : DIM node{(max%) value%, next%}
      head% = -1
      FOR i% = 1 TO 8 : PROCinsert(FNpick(i%)) : NEXT
      PROCshow("sorted")
      PROCremove(13) : PROCremove(2) : PROCremove(99)
      PROCshow("removed")
      REM every value scaled and shifted, walking the links
      p% = head%
      WHILE p% >= 0
        node{(p%)}.value% *= 10 : node{(p%)}.value% += 1
        p% = node{(p%)}.next%
      ENDWHILE
      PROCshow("scaled")
      PRINT "nodes given out: "; FNnewnode(TRUE)
      END

      DEF FNpick(i%) = (i% * 37 + 11) MOD 23

      REM Hands out the next free node; with peek% TRUE only tells how many were given out.
      DEF FNnewnode(peek%)
      PRIVATE used%
      IF peek% THEN = used%
      IF used% > max% THEN ERROR 100, "No free nodes"
      used% += 1
      = used% - 1

      DEF PROCinsert(v%)
      LOCAL n%, p%, prev%
      n% = FNnewnode(FALSE)
      node{(n%)}.value% = v%
      prev% = -1 : p% = head%
      WHILE p% >= 0
        IF node{(p%)}.value% >= v% THEN EXIT WHILE
        prev% = p% : p% = node{(p%)}.next%
      ENDWHILE
      node{(n%)}.next% = p%
      IF prev% < 0 THEN head% = n% ELSE node{(prev%)}.next% = n%
      ENDPROC

      DEF PROCremove(v%)
      LOCAL p%, prev%
      prev% = -1 : p% = head%
      WHILE p% >= 0
        IF node{(p%)}.value% = v% THEN EXIT WHILE
        prev% = p% : p% = node{(p%)}.next%
      ENDWHILE
      IF p% < 0 THEN PRINT "no "; v%; " to remove" : ENDPROC
      IF prev% < 0 THEN head% = node{(p%)}.next% \
                   \ ELSE node{(prev%)}.next% = node{(p%)}.next%
      ENDPROC

      DEF PROCshow(title$)
      LOCAL p%, n%
      PRINT title$; ":";
      p% = head%
      WHILE p% >= 0
        PRINT " "; node{(p%)}.value%;
        n% += 1
        p% = node{(p%)}.next%
      ENDWHILE
      PRINT " ("; n%; ")"
      ENDPROC
