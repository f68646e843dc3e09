REM Uses a library loaded with INSTALL (it stays loaded across CHAIN), and runs a second program with CHAIN
INSTALL "fixtures/mathlib.bas"
PRINT FNmax(3, 7); FNpad("x", 4); "|"
PROChello("world")
PRINT FNcounter, FNcounter
OSCLI "echo from the shell"
A%=42
PRINT "chaining"
CHAIN "fixtures/chained.bas"
