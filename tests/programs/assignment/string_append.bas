REM V$ = V$ + e gives what it always gave, however it is built: an FN or EVAL that changes V$
REM while e is worked out, V$ more than once, errors of type and length
A$ = "ab" : A$ = A$ + A$ + "c" : PRINT A$
B$ = "x" : B$ = B$ + FNchange : PRINT B$
C$ = "x" : C$ = C$ + EVAL("FNchangec") : PRINT C$
D$ = "" : FOR I% = 1 TO 5 : D$ = D$ + STR$(I%) : NEXT : PRINT D$
E$ = "e" : E$ = E$ + "f" + E$ : PRINT E$
F$ = "1" : FOR I% = 1 TO 16 : F$ = F$ + F$ : NEXT : PRINT LEN(F$)
ON ERROR PRINT REPORT$ : GOTO 100
F$ = F$ + "z"
100 ON ERROR PRINT REPORT$ : END
G$ = "g" : G$ = G$ + 1
END
DEF FNchange : B$ = "changed" : = "!"
DEF FNchangec : C$ = "changed" : = "?"
REM expect: ababc
REM expect: x!
REM expect: x?
REM expect: 12345
REM expect: efe
REM expect:      65536
REM expect: Character string is too long
REM expect: Type mismatch: number wanted
