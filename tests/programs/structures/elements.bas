REM Elements of arrays of structures and nested structures as whole structures: copied both ways,
REM passed to PROCs, their addresses and sizes
DIM p{(2) n$, v%}, one{} = p{(0)}, box{tag$, inner{n$, v%}}
one.n$ = "first" : one.v% = 1
p{(1)} = one{} : p{(2)} = p{(1)} : p{(2)}.n$ += "!"
PRINT p{(1)}.n$; " "; p{(2)}.n$; " "; p{(2)}.v% :REM expect: first first! 1
one{} = p{(2)} : PRINT one.n$ :REM expect: first!
box.inner{} = one{} : PRINT box.inner.n$; " "; box.inner.v% :REM expect: first! 1
PROCbump(p{(2)}) : PROCbump(box.inner{}) : PRINT ;p{(2)}.v%; " "; box.inner.v% :REM expect: 11 11
PRINT ;p{(1)} - p{(0)}; " "; DIM(p{(1)}); " "; ^p{(2)}.v% - p{(2)}; " "; box.inner{} - box{} :REM expect: 12 12 8 8
PRINT ;DIM(box.inner{}); " "; DIM(box{}) :REM expect: 12 20
END
DEF PROCbump(s{}) : s.v% += 10 : ENDPROC
