REM A LOCAL structure made on the stack gives its strings back when the routine ends, by ENDPROC
REM or by an error; the same LOCAL statement runs again and again
DIM s{n$, a$(2), f{m$}}
s.n$ = "outer"
PROCuse(1) : E% = END
FOR i% = 1 TO 2000 : PROCuse(1) : NEXT
PRINT END - E% < 1000; " "; s.n$ :REM expect:         -1 outer
PROCerr
PRINT END - E% < 1000; " "; s.n$ :REM expect:         -1 outer
END
DEF PROCuse(d%)
LOCAL t{}
DIM t{} = s{}
t.n$ = STRING$(100, "x") : t.a$(1) = STRING$(50, "y") : t.f.m$ = STRING$(70, "z")
IF d% < 3 THEN PROCuse(d% + 1)
ENDPROC
DEF PROCerr
ON ERROR LOCAL ENDPROC
FOR i% = 1 TO 500 : PROCfail : NEXT
ENDPROC
DEF PROCfail
LOCAL t{}
DIM t{} = s{}
t.n$ = STRING$(100, "x")
ERROR 1, "x"
ENDPROC
