REM Whole structures: DIM t{} = s{}, copying with t{} = s{}, passing to PROC and FN, LOCAL ones
DIM s{a%, b$, c{x, n$}}
s.a% = 3 : s.b$ = "outer" : s.c.x = 1.5 : s.c.n$ = "inner"
DIM t{} = s{}
PRINT ;t.a%; "["; t.b$; "]"; t.c.x; "["; t.c.n$; "]" :REM expect: 0[]0[]
t{} = s{}
PRINT ;t.a%; "["; t.b$; "]"; t.c.x; "["; t.c.n$; "]" :REM expect: 3[outer]1.5[inner]
s.b$ = "changed" : s.c.n$ = "" : PRINT t.b$; " "; t.c.n$ :REM expect: outer inner
t{} = t{} : PRINT t.b$ :REM expect: outer
PROCbump(s{}, 5) : PRINT ;s.a% :REM expect: 8
PRINT ;FNtotal(s{}, t{}) :REM expect: 11
PROCswap(s{}, t{}) : PRINT ;s.a%; " "; t.a%; " "; s.b$; " "; t.b$ :REM expect: 3 8 outer changed
PROClocal(1) : PRINT ;s.a%; " "; s.b$
REM expect: 300 level 3
REM expect: 200 level 2
REM expect: 100 level 1
REM expect: 3 outer
PRINT ;s{} = !(^s{} + 4) :REM expect: -1
PRINT ^s.a% = s{}, ^s.b$ = s{} + 4, ^s.c.x = s{} + 12 :REM expect:         -1        -1        -1
PROCret(s{}) : PRINT ;s.a% :REM expect: 77
END
DEF PROCret(RETURN r{}) : r.a% = 77 : ENDPROC
DEF PROCbump(r{}, n%) : r.a% += n% : ENDPROC
DEF FNtotal(a{}, b{}) = a.a% + b.a%
DEF PROCswap(a{}, b{})
LOCAL keep{}
DIM keep{} = a{}
keep{} = a{} : a{} = b{} : b{} = keep{}
ENDPROC
DEF PROClocal(depth%)
LOCAL s{}
DIM s{a%, b$}
s.a% = depth% * 100 : s.b$ = "level " + STR$(depth%)
IF depth% < 3 THEN PROClocal(depth% + 1)
PRINT ;s.a%; " "; s.b$
ENDPROC
