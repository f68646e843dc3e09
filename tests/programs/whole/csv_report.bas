REM CSV import: a text file with CRLF and LF lines, fields split on commas, a report written back
DIM f$(9)
F%=OPENOUT("data.csv")
BPUT#F%, "name,qty,price"+CHR$13;
BPUT#F%, CHR$10;
BPUT#F%, "bolt,100,0.12"
BPUT#F%, "nut,250,0.05"+CHR$13
BPUT#F%, "washer,75,0.02";
CLOSE#F%
F%=OPENIN("data.csv")
h$=GET$#F%
PRINT "Header: [";h$;"] ";LEN h$
WHILE NOT EOF#F%
  l$=GET$#F%
  PROCsplit(l$)
  PRINT f$(0);TAB(10);VAL f$(1);TAB(16);VAL f$(2);TAB(24);VAL f$(1)*VAL f$(2)
ENDWHILE
PRINT "PTR at end: ";PTR#F%;" of ";EXT#F%
CLOSE#F%
O%=OPENOUT("out.txt")
PRINT#O%, "total", 3, 1.5
CLOSE#O%
O%=OPENIN("out.txt") : INPUT#O%, a$, b%, c : CLOSE#O% : PRINT a$;" ";b%;" ";c
O%=OPENUP("out.txt") : PTR#O%=EXT#O% : PRINT#O%, "more" : CLOSE#O%
O%=OPENIN("out.txt") : INPUT#O%, a$, b%, c, d$ : PRINT d$;" ";EOF#O% : CLOSE#O%
PRINT OPENIN("no such file")
END
DEF PROCsplit(a$) LOCAL n%, p%
REPEAT
  p%=INSTR(a$, ",")
  IF p% THEN f$(n%)=LEFT$(a$, p%-1) : a$=MID$(a$, p%+1) ELSE f$(n%)=a$
  n%+=1
UNTIL p%=0
ENDPROC
