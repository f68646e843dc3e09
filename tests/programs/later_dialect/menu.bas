REM A text menu in the later dialect's style: EXIT REPEAT leaves the menu, the choices come from
REM DATA as if typed, compound assignment keeps the accounts, *| lines are comments.
      *| accounts menu
      DIM balance(3), name$(3)
      name$() = "Cash", "Bank", "Savings", "Loan"
      balance() = 20, 150, 1000, -500
      REPEAT
        READ choice$
        PRINT "> "; choice$
        CASE choice$ OF
          WHEN "list" : PROClist
          WHEN "deposit" : READ who%, amount : balance(who%) += amount
          WHEN "interest" : READ rate : balance() *= 1 + rate / 100 : PROCround
          WHEN "halve" : READ who% : balance(who%) /= 2
          WHEN "pay" : READ from%, to%, amount : PROCpay(from%, to%, amount)
          WHEN "quit" : EXIT REPEAT
          OTHERWISE PRINT "  unknown choice '"; choice$; "'"
        ENDCASE
      UNTIL FALSE
      PRINT "bye after "; FNcommands; " commands"
      END

      DATA list, deposit, 0, 5.5, pay, 1, 0, 25, interest, 10, list, halve, 3
      DATA frobnicate, list, quit, list

      DEF PROClist
      LOCAL i%
      FOR i% = 0 TO DIM(balance(), 1)
        PRINT "  "; name$(i%); TAB(12); balance(i%)
      NEXT
      ENDPROC

      DEF PROCpay(from%, to%, amount)
      IF balance(from%) < amount THEN PRINT "  refused" : ENDPROC
      balance(from%) -= amount : balance(to%) += amount
      ENDPROC

      DEF PROCround
      LOCAL i%
      FOR i% = 0 TO DIM(balance(), 1)
        balance(i%) = INT(balance(i%) * 100 + 0.5) / 100
      NEXT
      ENDPROC

      DEF FNcommands
      LOCAL n%
      RESTORE
      REPEAT
        READ c$
        n% += 1
        IF c$ = "quit" THEN EXIT REPEAT
        IF c$ = "deposit" OR c$ = "pay" OR c$ = "interest" OR c$ = "halve" THEN READ a$
        IF c$ = "deposit" OR c$ = "pay" THEN READ a$
        IF c$ = "pay" THEN READ a$
      UNTIL FALSE
      = n%
