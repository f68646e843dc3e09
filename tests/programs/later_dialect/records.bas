REM A record file written from structures, in the later dialect's style: star commands for the
REM folders and files, compound assignment on members, EXIT REPEAT at the end of the file.
      DIM item{name$, qty%, price}
      *MKDIR stock
      out% = OPENOUT "stock/items.dat"
      RESTORE
      REPEAT
        READ item.name$, item.qty%, item.price
        IF item.name$ = "end" THEN EXIT REPEAT
        PRINT#out%, item.name$, item.qty%, item.price
      UNTIL FALSE
      CLOSE#out%
      DATA bolts, 120, 0.05, nuts, 300, 0.04, "hinges, brass", 12, 1.5, washers, 0, 0.01, end, 0, 0
      *COPY stock/items.dat stock/backup.dat
      *. stock
      REM a price rise and a sale, written to a new file that then takes the old one's place
      in% = OPENIN "stock/items.dat"
      out% = OPENOUT "stock/new.dat"
      value = 0
      REPEAT
        IF EOF#in% THEN EXIT REPEAT
        INPUT#in%, item.name$, item.qty%, item.price
        item.price *= 1.1
        IF item.name$ = "nuts" THEN item.qty% -= 50
        IF item.qty% = 0 THEN PRINT "dropping "; item.name$ : item.qty% = -1
        IF item.qty% > 0 THEN PRINT#out%, item.name$, item.qty%, item.price
        value += FNvalue(item{})
      UNTIL FALSE
      CLOSE#in% : CLOSE#out%
      *DELETE stock/items.dat
      *RENAME stock/new.dat stock/items.dat
      *CAT stock
      in% = OPENIN "stock/items.dat"
      WHILE NOT EOF#in%
        INPUT#in%, item.name$, item.qty%, item.price
        PRINT item.name$; TAB(16); item.qty%; TAB(22); FNmoney(item.price)
      ENDWHILE
      CLOSE#in%
      PRINT "stock value "; FNmoney(value)
      REM tidy up: the folder must be empty before it goes
      PROCtry("RMDIR stock")
      PROCtry("DELETE stock/items.dat")
      PROCtry("DELETE stock/items.dat")
      PROCtry("DELETE stock/backup.dat")
      PROCtry("RMDIR stock")
      PROCtry("CAT stock")
      END

      DEF PROCtry(command$)
      ON ERROR LOCAL PRINT "*"; command$; ": "; REPORT$ : ENDPROC
      OSCLI command$
      PRINT "*"; command$; ": done"
      ENDPROC

      DEF FNvalue(r{})
      IF r.qty% < 0 THEN = 0
      = r.qty% * r.price

      DEF FNmoney(x)
      LOCAL p%
      p% = INT(x * 100 + 0.5)
      = STR$(p% DIV 100) + "." + RIGHT$("0" + STR$(p% MOD 100), 2)
