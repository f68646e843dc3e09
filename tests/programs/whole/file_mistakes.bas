REM File mistakes a user makes, each trapped and reported, the run going on
DIM try$(6)
try$() = "missing input", "write to an input file", "update a missing file", "output in no folder", "read past the end", "a folder as input", "a closed channel"
FOR N%=0 TO 6
  PRINT try$(N%);": ";
  PROCtry(N%)
NEXT
PRINT "done"
END
DEF PROCtry(n%) LOCAL f%
ON ERROR LOCAL PRINT "Error: ";REPORT$ : IF f% THEN CLOSE#f% : ENDPROC ELSE ENDPROC
CASE n% OF
  WHEN 0 : f%=OPENIN("nothere") : PRINT f%
  WHEN 1 : f%=OPENOUT("w.txt") : PRINT#f%,"x" : CLOSE#f% : f%=OPENIN("w.txt") : BPUT#f%,65
  WHEN 2 : f%=OPENUP("nothere") : PRINT f%
  WHEN 3 : f%=OPENOUT("/nonexistent/dir/x") : PRINT f%
  WHEN 4 : f%=OPENIN("w.txt") : PTR#f%=100 : PRINT PTR#f%;" ";EOF#f%;" ";BGET#f%;" "; : PRINT BGET#f%
  WHEN 5 : f%=OPENIN(".") : PRINT f%
  WHEN 6 : f%=OPENIN("w.txt") : CLOSE#f% : g%=f% : f%=0 : PRINT EOF#g%
ENDCASE
IF f% THEN CLOSE#f%
ENDPROC
