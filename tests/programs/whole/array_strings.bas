REM Whole string arrays joined with strings, matrix product, DATA items as expressions, a LOCAL string array
DIM n$(3), m$(3)
n$() = "a","b","c","d"
m$() = n$() + "!"
PRINT m$(0);m$(3);" ";SUM(n$());" ";SUMLEN(m$())
m$() = "<" + n$()
PRINT m$(2)
DIM x(2,2) : x() = 1,2,3,4,5,6,7,8,9
y = SUM(x()) : PRINT y, x(1,1), x(2,0)
DIM t(2,2) : t() = x() . x() : PRINT t(0,0), t(2,2)
DATA 2*3, SQR(16), "str", 1E2
READ a, b, c$, d : PRINT a, b, c$, d
PROCl(2)
END
DEF PROCl(k%) LOCAL s$(), i%
DIM s$(k%) : FOR i%=0 TO k% : s$(i%)=STRING$(i%+1,"z") : NEXT
PRINT SUMLEN(s$()), s$(k%)
ENDPROC
