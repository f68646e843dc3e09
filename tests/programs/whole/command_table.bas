REM Command interpreter: CASE on strings, EVAL of stored formulas, RESTORE to labelled DATA
DIM var(25)
REPEAT
  READ cmd$
  CASE LEFT$(cmd$, INSTR(cmd$+" ", " ")-1) OF
    WHEN "let" : p% = INSTR(cmd$, "=") : v% = ASC(MID$(cmd$, 5, 1)) - 97
                 var(v%) = EVAL(MID$(cmd$, p%+1)) : PRINT MID$(cmd$,5,1);" := ";var(v%)
    WHEN "show" : PROCtable(MID$(cmd$, 6))
    WHEN "sum", "total" : PRINT "sum = ";SUM(var())
    WHEN "end"
    OTHERWISE PRINT "?? ";cmd$
  ENDCASE
UNTIL cmd$ = "end"
RESTORE 200
READ a, b$ : PRINT a; " "; b$
RESTORE +1
DATA inline data
READ c$ : PRINT c$
PRINT FNlookup(3), FNlookup(1)
END
DATA let a = 6*7, let b = var(0)/2, show sq, frobnicate, sum, let z = SQR(16), total, end
200 DATA 3.25, after restore
DATA next line
DEF PROCtable(kind$) LOCAL i%
FOR i% = 1 TO 4
  CASE kind$ OF
    WHEN "sq" : PRINT i%*i%;
    WHEN "cube" : PRINT i%^3;
  ENDCASE
NEXT : PRINT
ENDPROC
DEF FNlookup(n%) LOCAL DATA, i%, r$
RESTORE 300
FOR i% = 1 TO n% : READ r$ : NEXT
= r$
300 DATA one, two, three
