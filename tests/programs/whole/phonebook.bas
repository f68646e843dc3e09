REM Phone book: records in a file, read back with INPUT#, searched with INSTR
DIM name$(5), tel$(5)
FOR i%=1 TO 5: READ name$(i%), tel$(i%): NEXT
F%=OPENOUT("book.dat")
PRINT#F%, 5
FOR i%=1 TO 5: PRINT#F%, name$(i%), tel$(i%): NEXT
CLOSE#F%
PROCfind("an")
PROCfind("ZZ")
F%=OPENIN("book.dat")
PRINT "Length "; EXT#F%
INPUT#F%, n%
PRINT "Entries "; n%
CLOSE#F%
END
DEF PROCfind(k$)
LOCAL f%, n%, i%, a$, b$, hits%
f%=OPENIN("book.dat")
INPUT#f%, n%
FOR i%=1 TO n%
  INPUT#f%, a$, b$
  IF INSTR(a$, k$) THEN PRINT LEFT$(a$+STRING$(12," "),12); b$: hits%+=1
NEXT
CLOSE#f%
IF hits%=1 THEN PRINT hits%;" match" ELSE PRINT hits%;" matches"
ENDPROC
DATA Joan Smith, 01234 567
DATA Frank Ives, 0800 111
DATA Ann Lee, 555 1234
DATA Bob Hale, 999
DATA Dana Scott, 42
