REM Structure members and byte array elements are whole operands in a WHEN list that a
REM statement follows without ':'
DIM s{w%, e%(2), n$}, p{(2) v%}, g&(2)
s.w% = 2 : s.e%(1) = 3 : s.n$ = "b" : p{(1)}.v% = 5 : g&(1) = 7
FOR i% = 1 TO 7
  CASE i% OF
    WHEN s.w% PRINT "w"
    WHEN s.e%(1), p{(1)}.v% PRINT "e or v"
    WHEN g&(1) PRINT "g"
    OTHERWISE PRINT ;i%
  ENDCASE
NEXT
CASE TRUE OF
  WHEN "a" > s.n$ : PRINT "before"
  WHEN "c" > s.n$ : PRINT "after"
ENDCASE
REM expect: 1
REM expect: w
REM expect: e or v
REM expect: 4
REM expect: e or v
REM expect: 6
REM expect: g
REM expect: after
