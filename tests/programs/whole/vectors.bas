REM Geometry with structures passed to PROCs and FNs by reference: points, a nested
REM structure for a line segment, and a polygon kept in an array of structures.
DIM p{x, y}, q{} = p{}, r{} = p{}
DIM seg{a{x, y}, b{x, y}, name$}
DIM poly{(4) x, y}
PROCset(p{}, 3, 4) : PROCset(q{}, -1, 2.5)
PROCadd(r{}, p{}, q{}) : PRINT "p+q = "; FNshow(r{})
PROCscale(r{}, 2) : PRINT "2(p+q) = "; FNshow(r{})
PRINT "|p| = "; FNlength(p{})
PRINT "p.q = "; FNdot(p{}, q{})
seg.a.x = 0 : seg.a.y = 0 : seg.b.x = 6 : seg.b.y = 8 : seg.name$ = "diagonal"
PRINT seg.name$; " has length "; FNseglength(seg{})
PROCmidpoint(r{}, seg{}) : PRINT "its middle is "; FNshow(r{})
READ n%
FOR i% = 0 TO n% - 1 : READ poly{(i%)}.x, poly{(i%)}.y : NEXT
DATA 4, 0, 0, 4, 0, 4, 3, 0, 3
PRINT "area "; FNarea(n%); ", perimeter "; FNperimeter(n%)
PROCswap(p{}, q{}) : PRINT "swapped: p = "; FNshow(p{}); ", q = "; FNshow(q{})
END

DEF PROCset(v{}, x, y) : v.x = x : v.y = y : ENDPROC
DEF PROCadd(out{}, a{}, b{}) : out.x = a.x + b.x : out.y = a.y + b.y : ENDPROC
DEF PROCscale(v{}, k) : v.x = v.x * k : v.y = v.y * k : ENDPROC
DEF FNshow(v{}) = "(" + STR$(v.x) + ", " + STR$(v.y) + ")"
DEF FNlength(v{}) = SQR(v.x ^ 2 + v.y ^ 2)
DEF FNdot(a{}, b{}) = a.x * b.x + a.y * b.y
DEF FNseglength(s{}) = SQR((s.b.x - s.a.x) ^ 2 + (s.b.y - s.a.y) ^ 2)
DEF PROCmidpoint(m{}, s{}) : m.x = (s.a.x + s.b.x) / 2 : m.y = (s.a.y + s.b.y) / 2 : ENDPROC
DEF PROCswap(a{}, b{})
LOCAL t{}
DIM t{} = a{}
t{} = a{} : a{} = b{} : b{} = t{}
ENDPROC
DEF FNarea(n%)
LOCAL i%, j%, s
FOR i% = 0 TO n% - 1
  j% = (i% + 1) MOD n%
  s += poly{(i%)}.x * poly{(j%)}.y - poly{(j%)}.x * poly{(i%)}.y
NEXT
= ABS(s) / 2
DEF FNperimeter(n%)
LOCAL i%, s, d{}
DIM d{x, y}
FOR i% = 0 TO n% - 1
  d.x = poly{((i% + 1) MOD n%)}.x - poly{(i%)}.x : d.y = poly{((i% + 1) MOD n%)}.y - poly{(i%)}.y
  s += FNlength(d{})
NEXT
= s
