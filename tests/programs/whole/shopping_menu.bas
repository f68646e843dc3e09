REM Text menu read from standard input
DIM item$(20), cost(20)
REPEAT
  PRINT "1) Add  2) List  3) Total  4) Quit"
  INPUT "Choice"; C%
  CASE C% OF
    WHEN 1 : INPUT "Item", I$ : INPUT "Cost", V : N%+=1 : item$(N%)=I$ : cost(N%)=V
    WHEN 2 : FOR K%=1 TO N% : PRINT K%;". ";item$(K%);TAB(16);cost(K%) : NEXT
    WHEN 3 : PRINT "Total: ";SUM(cost())
    WHEN 4 : PRINT "Bye"
    OTHERWISE : PRINT "No such choice: ";C%
  ENDCASE
UNTIL C%=4
END
