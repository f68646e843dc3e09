REM The new forms are taken only where BASIC V gives an error. Before them, n& = 5 was "bad
REM hexadecimal constant", x# and DIM s{...} syntax errors, PRINT ^x a syntax error and $$p a type
REM mismatch. Everything that was already valid keeps its old reading:
a = 1 : b = 2 : e = 3 : n = 4
PRINT a.b :REM expect:          1         0         2
PRINT a.5 :REM expect:          1       0.5
PRINT a.e :REM expect:          1         0
PRINT a.E5 :REM expect:          1         0
PRINT a.e%1 :REM expect:          1         0         1
PRINT a&FF; " "; n&A :REM expect:          1       255 410
PRINT 2^3; " "; a^2 :REM expect:          8 1
DIM m(1, 1), k(1, 1), r(1, 1) : m() = 1, 2, 3, 4 : k() = 1, 0, 0, 1
r() = m().k() : PRINT r(1, 0) :REM expect:          3
P.a :REM expect:          1
REM a structure named like a variable does not change the variable
DIM a{x}
a.x = 7 : PRINT a.x; " "; a :REM expect:          7 1
a{} = a{} : PRINT a :REM expect:          1
