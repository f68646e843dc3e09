REM A word-frequency counter in the later dialect's style: PRIVATE tables kept between calls,
REM EXIT FOR when a word is found, EXIT WHILE at the end of the text, compound assignment.
      DIM text$(3)
      text$() = "the cat and the hat", \
              \ "a cat in a hat is a cat", \
              \ "The END of the text", ""
      line% = 0
      WHILE TRUE
        IF text$(line%) = "" THEN EXIT WHILE
        PROCwords(text$(line%))
        line% += 1
      ENDWHILE
      PRINT "lines read: "; line%
      PROCreport
      END

      REM Splits a line into lower-case words and counts each one.
      DEF PROCwords(l$)
      LOCAL i%, c$, w$
      l$ += " "
      FOR i% = 1 TO LEN(l$)
        c$ = MID$(l$, i%, 1)
        IF c$ >= "A" AND c$ <= "Z" THEN c$ = CHR$(ASC(c$) OR 32)
        IF c$ = " " THEN
          IF w$ <> "" THEN PROCcount(w$, 1) : w$ = ""
        ELSE
          w$ += c$
        ENDIF
      NEXT
      ENDPROC

      REM The table of words lives in PRIVATE arrays of this routine alone; a count of 0 asks
      REM for the report instead, and -1 for the number of words (in distinct%).
      DEF PROCcount(w$, n%)
      PRIVATE word$(), count%(), used%, made%
      LOCAL i%, j%, best%, t$, t%
      IF NOT made% THEN DIM word$(50), count%(50) : made% = TRUE
      IF n% = 0 THEN
        REM sort by count (then alphabetically) and print
        FOR i% = 0 TO used% - 1
          best% = i%
          FOR j% = i% + 1 TO used% - 1
            IF count%(j%) > count%(best%) OR (count%(j%) = count%(best%) AND word$(j%) < word$(best%)) THEN best% = j%
          NEXT
          t$ = word$(i%) : word$(i%) = word$(best%) : word$(best%) = t$
          t% = count%(i%) : count%(i%) = count%(best%) : count%(best%) = t%
          PRINT word$(i%); TAB(8); count%(i%)
        NEXT
        ENDPROC
      ENDIF
      IF n% < 0 THEN distinct% = used% : ENDPROC
      REM the word itself waits after the last one, so the search always stops
      word$(used%) = w$
      FOR i% = 0 TO used%
        IF word$(i%) = w$ THEN EXIT FOR
      NEXT
      IF i% = used% THEN used% += 1 : count%(i%) = 0
      count%(i%) += n%
      ENDPROC

      DEF PROCreport
      PRINT "distinct words: "; FNdistinct
      PROCcount("", 0)
      ENDPROC

      REM How many words PROCcount knows: its PRIVATE variables are its own, so ask it.
      DEF FNdistinct
      PROCcount("", -1)
      = distinct%
