REM Matrix routines written in the later dialect's style: compound operators on whole arrays,
REM EXIT FOR in a pivot search, PRIVATE call counting and continued lines.
      DIM a(2, 2), b(2, 2), c(2, 2), v(2)
      a() = 2, 1, 1, \
          \ 1, 3, 2, \
          \ 1, 0, 0
      b() = a()
      b() *= 2 : PROCshow("a * 2", b())
      b() -= a() : PROCshow("back to a", b())
      b() /= 4 : b() += 0.75 : PROCshow("a / 4 + 0.75", b())
      c() = a() . a() : PROCshow("a . a", c())
      REM the identity, then a raised to the third power by products
      PROCidentity(c()) : FOR k% = 1 TO 3 : c() = c() . a() : NEXT
      PROCshow("a ^ 3", c())
      REM solve a x = v by elimination with partial pivots
      v() = 4, 5, 6
      PROCsolve(a(), v())
      PRINT "x = "; FNrow(v())
      PRINT "routines called "; FNcalls(0); " times"
      END

      DEF PROCshow(title$, m())
      LOCAL i%, j%
      PRINT title$
      FOR i% = 0 TO DIM(m(), 1)
        PRINT "  ";
        FOR j% = 0 TO DIM(m(), 2) : PRINT FNfmt(m(i%, j%)); : NEXT
        PRINT
      NEXT
      dummy = FNcalls(1)
      ENDPROC

      DEF PROCidentity(m())
      LOCAL i%
      m() = 0
      FOR i% = 0 TO DIM(m(), 1) : m(i%, i%) = 1 : NEXT
      dummy = FNcalls(1)
      ENDPROC

      DEF PROCsolve(m(), r())
      LOCAL n%, col%, row%, p%, k%, f, t
      DIM w(DIM(m(), 1), DIM(m(), 2)) : w() = m()
      n% = DIM(w(), 1)
      FOR col% = 0 TO n%
        REM the first row at or below col% with a non-zero entry
        p% = -1
        FOR row% = col% TO n%
          IF w(row%, col%) <> 0 THEN p% = row% : EXIT FOR
        NEXT
        IF p% < 0 THEN ERROR 100, "Singular matrix"
        IF p% <> col% THEN
          FOR k% = 0 TO n% : t = w(col%, k%) : w(col%, k%) = w(p%, k%) : w(p%, k%) = t : NEXT
          t = r(col%) : r(col%) = r(p%) : r(p%) = t
        ENDIF
        FOR row% = 0 TO n%
          IF row% <> col% THEN
            f = w(row%, col%) / w(col%, col%)
            FOR k% = 0 TO n% : w(row%, k%) -= f * w(col%, k%) : NEXT
            r(row%) -= f * r(col%)
          ENDIF
        NEXT
      NEXT
      FOR row% = 0 TO n% : r(row%) /= w(row%, row%) : NEXT
      dummy = FNcalls(1)
      ENDPROC

      DEF FNfmt(x)
      LOCAL s$
      s$ = STR$(x)
      = STRING$(8 - LEN(s$), " ") + s$

      DEF FNrow(r())
      LOCAL i%, s$
      FOR i% = 0 TO DIM(r(), 1) : s$ += STR$(r(i%)) + " " : NEXT
      = LEFT$(s$)

      DEF FNcalls(add%)
      PRIVATE count%
      count% += add%
      = count%
