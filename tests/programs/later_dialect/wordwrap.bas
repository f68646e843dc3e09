REM A word-wrapping formatter in the later dialect's style: the width comes from the command line
REM through @cmd$, long lines are continued, EXIT WHILE ends the paragraphs, PRIVATE keeps the
REM line being filled between calls.
REM args: 28 justify
      width% = VAL(@cmd$) : line$ = ""
      justify% = INSTR(@cmd$, "justify") > 0
      mode$ = "" : IF justify% THEN mode$ = " (justified)"
      PRINT "width "; width%; mode$
      PRINT STRING$(width%, "-")
      WHILE TRUE
        para$ = ""
        REPEAT
          READ part$
          IF part$ = "/" OR part$ = "" THEN EXIT REPEAT
          para$ += part$ + " "
        UNTIL FALSE
        IF para$ = "" THEN EXIT WHILE
        PROCwords(para$)
        PROCflush : PRINT
      ENDWHILE
      PRINT STRING$(width%, "-")
      PRINT "lines out: "; FNlines(0)
      END

      DATA Programs written for the later dialect often continue their long lines
      DATA leave their loops early and keep private state in their routines., /
      DATA "Each of those forms was an error before, so nothing that ran then reads"
      DATA any differently now., /, ""

      DEF PROCwords(p$)
      LOCAL start%, stop%
      start% = 1
      WHILE start% <= LEN(p$)
        stop% = INSTR(p$ + " ", " ", start%)
        IF stop% > start% THEN PROCadd(MID$(p$, start%, stop% - start%))
        start% = stop% + 1
      ENDWHILE
      ENDPROC

      DEF PROCadd(w$)
      IF LEN(line$) + 1 + LEN(w$) > width% THEN \
            \ PROCflush
      IF line$ = "" THEN line$ = w$ ELSE line$ += " " + w$
      ENDPROC

      REM Prints the line being filled, justified when asked and the line is long enough.
      DEF PROCflush
      LOCAL gaps%, extra%, i%, out$, c$
      IF line$ = "" THEN ENDPROC
      IF justify% AND LEN(line$) > width% * 2 / 3 THEN
        FOR i% = 1 TO LEN(line$) : gaps% -= MID$(line$, i%, 1) = " " : NEXT
        extra% = width% - LEN(line$)
        FOR i% = 1 TO LEN(line$)
          c$ = MID$(line$, i%, 1) : out$ += c$
          IF c$ = " " AND gaps% > 0 THEN
            out$ += STRING$((extra% + gaps% - 1) DIV gaps%, " ")
            extra% -= (extra% + gaps% - 1) DIV gaps% : gaps% -= 1
          ENDIF
        NEXT
      ELSE
        out$ = line$
      ENDIF
      PRINT out$
      line$ = ""
      dummy% = FNlines(1)
      ENDPROC

      DEF FNlines(n%)
      PRIVATE count%
      count% += n%
      = count%
