REM Bank accounts: RETURN parameters, array parameters, LOCAL arrays, ON ERROR LOCAL
DIM bal(3), name$(3)
name$() = "Ada","Bea","Cy","Di"
bal() = 100, 50, 0, 20
PROCtransfer(0, 1, 30)
PROCtransfer(2, 3, 10)
PROCtransfer(1, 9, 5)
PROCshow(bal(), name$())
total = 0 : PROCtotal(bal(), total) : PRINT "Total ";total
PRINT "Richest: ";FNrichest(bal(), name$())
PROCsorted(bal())
PRINT "Depth ";FNdepth(0)
END
DEF PROCtransfer(a%, b%, amt)
ON ERROR LOCAL PRINT "Transfer ";a%;"->";b%;" failed: ";REPORT$ : ENDPROC
IF bal(a%) < amt THEN ERROR 100, "Insufficient funds in " + name$(a%)
bal(b%) += amt : bal(a%) -= amt
PRINT "Moved ";amt;" from ";name$(a%);" to ";name$(b%)
ENDPROC
DEF PROCshow(v(), n$()) LOCAL i%
FOR i% = 0 TO DIM(v(),1) : PRINT n$(i%);TAB(6);v(i%) : NEXT
ENDPROC
DEF PROCtotal(v(), RETURN t) LOCAL i%
FOR i% = 0 TO DIM(v(),1) : t += v(i%) : NEXT
ENDPROC
DEF FNrichest(v(), n$()) LOCAL i%, best%
FOR i% = 1 TO DIM(v(),1) : IF v(i%) > v(best%) THEN best% = i%
NEXT
= n$(best%)
DEF PROCsorted(v()) LOCAL w(), i%, j%
DIM w(DIM(v(),1))
w() = v()
FOR i% = 0 TO DIM(w(),1)-1 : FOR j% = i%+1 TO DIM(w(),1)
  IF w(j%) < w(i%) THEN SWAP w(i%), w(j%)
NEXT : NEXT
FOR i% = 0 TO DIM(w(),1) : PRINT w(i%); : NEXT : PRINT
ENDPROC
DEF FNdepth(n%) IF n% = 1000 THEN = n% ELSE = FNdepth(n% + 1)
