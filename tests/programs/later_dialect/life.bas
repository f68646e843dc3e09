REM Conway's Life on a small torus in the later dialect's style: whole-array compound operators
REM build the neighbour counts, EXIT FOR stops when a pattern repeats, continued lines hold the
REM starting shape.
      n% = 8
      DIM g%(n% - 1, n% - 1), c%(n% - 1, n% - 1), seen$(40)
      PROCplace("..#....." + \
              \ "...#...." + \
              \ ".###....")
      FOR gen% = 0 TO 40
        state$ = FNstate
        FOR old% = 0 TO gen% - 1
          IF seen$(old%) = state$ THEN EXIT FOR gen%
        NEXT
        seen$(gen%) = state$
        IF gen% MOD 4 = 0 THEN PROCshow
        PROCstep
      NEXT
      PRINT "generation "; gen%; " repeats generation "; old%; " (period "; gen% - old%; ")"
      PRINT "cells alive: "; -SUM(g%())
      END

      DEF PROCplace(shape$)
      LOCAL i%
      g%() = 0
      FOR i% = 0 TO LEN(shape$) - 1
        IF MID$(shape$, i% + 1, 1) = "#" THEN g%(i% DIV 8, i% MOD 8) = -1
      NEXT
      ENDPROC

      REM Each cell's count of live neighbours, added up shift by shift, then the rules.
      DEF PROCstep
      LOCAL dr%, dc%, r%, k%
      c%() = 0
      FOR dr% = -1 TO 1
        FOR dc% = -1 TO 1
          IF dr% <> 0 OR dc% <> 0 THEN
            FOR r% = 0 TO n% - 1
              FOR k% = 0 TO n% - 1
                c%(r%, k%) -= g%((r% + dr% + n%) MOD n%, (k% + dc% + n%) MOD n%)
              NEXT
            NEXT
          ENDIF
        NEXT
      NEXT
      REM a cell lives with 3 neighbours, or with 2 when it is alive: counts of 3 become -1 and
      REM 2 keeps the cell's own state; the arrays are combined element by element
      FOR r% = 0 TO n% - 1
        FOR k% = 0 TO n% - 1
          IF c%(r%, k%) = 3 THEN c%(r%, k%) = -1 ELSE IF c%(r%, k%) = 2 THEN c%(r%, k%) = g%(r%, k%) ELSE c%(r%, k%) = 0
        NEXT
      NEXT
      g%() AND= 0 : g%() OR= c%()
      ENDPROC

      DEF FNstate
      LOCAL r%, k%, s$
      FOR r% = 0 TO n% - 1 : FOR k% = 0 TO n% - 1
        IF g%(r%, k%) THEN s$ += "#" ELSE s$ += "."
      NEXT k%, r%
      = s$

      DEF PROCshow
      LOCAL r%, s$
      s$ = FNstate
      PRINT "generation "; gen%
      FOR r% = 0 TO n% - 1 : PRINT "  "; MID$(s$, r% * n% + 1, n%) : NEXT
      ENDPROC
