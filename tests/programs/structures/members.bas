REM Structure members of every kind, read and written wherever a variable can stand
DIM s{a%, b, c$, d&, e%(10), f{x, y}, g$(2), h&(1, 1), k#}
PRINT DIM(s{}) :REM expect:        117
s.a% = 5 : s.b = 1.5 : s.c$ = "hi" : s.d& = 300 : s.e%(3) = 7 : s.f.x = 9 : s.g$(2) = "two" : s.h&(1, 0) = 513 : s.k# = 0.25
PRINT ;s.a%; " "; s.b; " "; s.c$; " "; s.d&; " "; s.e%(3); " "; s.f.x; " "; s.f.y; " "; s.g$(2); " "; s.h&(1, 0); " "; s.k# :REM expect: 5 1.5 hi 44 7 9 0 two 1 0.25
s.a% += 10 : s.b -= 0.5 : s.c$ += "!" : s.e%(3) += s.a% : s.f.y = s.f.x * 2
PRINT ;s.a%; " "; s.b; " "; s.c$; " "; s.e%(3); " "; s.f.y :REM expect: 15 1 hi! 22 18
READ s.a%, s.c$, s.f.x
PRINT ;s.a%; " "; s.c$; " "; s.f.x :REM expect: 3 read 2.5
SWAP s.a%, s.e%(3) : SWAP s.c$, s.g$(2)
PRINT ;s.a%; " "; s.e%(3); " "; s.c$; " "; s.g$(2) :REM expect: 22 3 two read
FOR s.a% = 1 TO 3 : PRINT ; s.a%; : NEXT : PRINT :REM expect: 123
PRINT ;FNtwice(s.f.x) :REM expect: 5
PROCset(s.e%(0)) : PRINT ;s.e%(0) :REM expect: 0
PROCback(s.e%(1)) : PRINT ;s.e%(1) :REM expect: 42
DIM p{(3) x%, y%, n$}
FOR i% = 0 TO 3 : p{(i%)}.x% = i% * 10 : p{(i%)}.y% = -i% : p{(i%)}.n$ = STRING$(i%, "*") : NEXT
FOR i% = 0 TO 3 : PRINT ; p{(i%)}.x%; " "; p{(i%)}.y%; " "; p{(i%)}.n$ : NEXT
REM expect: 0 0 
REM expect: 10 -1 *
REM expect: 20 -2 **
REM expect: 30 -3 ***
PRINT DIM(p{(2)}) :REM expect:         16
DIM q{p%, f, b&}
DIM blk% 8 : q.p% = blk% : q.f = blk% : q.b& = 2
q.p%?1 = 65 : q.p%!4 = 123456 : PRINT ;blk%?1; " "; q.f?1; " "; q.p%!4; " "; q.f!4 :REM expect: 65 65 123456 123456
q.p%?q.b& = 300 : PRINT ;blk%?2; " "; q.p%?2 :REM expect: 44 44
DATA 3, read, 2.5
END
DEF FNtwice(v) = v * 2
DEF PROCset(v%) : v% = 99 : ENDPROC
DEF PROCback(RETURN v%) : v% = 42 : ENDPROC
