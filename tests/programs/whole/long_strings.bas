REM Long strings through files and joins, up to the limit of a string
A$=STRING$(1000,"ab")
F%=OPENOUT("long.dat") : PRINT#F%, A$, 3.5, -7, "" : CLOSE#F%
F%=OPENIN("long.dat") : INPUT#F%, B$, x, y%, c$ : CLOSE#F%
PRINT LEN B$, B$=A$, x, y%, LEN c$
F%=OPENOUT("t.txt") : BPUT#F%, A$ : CLOSE#F%
F%=OPENIN("t.txt") : C$=GET$#F% : PRINT LEN C$, EOF#F% : CLOSE#F%
B$=A$+A$+A$ : PRINT LEN B$
D$=STRING$(30000,"x")+STRING$(30000,"y") : PRINT LEN D$, MID$(D$,29999,4)
E$=D$+D$
