REM Whole-array operations and statistics
DIM A(9), B(9), C(9), N%(4)
A() = 1,2,3,4,5,6,7,8,9,10
B() = A() * 2
DIM W$(2) : W$() = "one","three","seven"
C() = A() + B()
PRINT "Sum A ";SUM(A());"  Sum C ";SUM(C())
PRINT "Mean ";SUM(A())/(DIM(A(),1)+1)
PRINT "Len words ";SUMLEN(W$())
N%() = 3
N%(2) += 4
FOR I%=0 TO 4 : PRINT N%(I%); : NEXT : PRINT
C() = C() * -1
PRINT C(0), C(9)
DIM M(1,1), V(1), R(1)
M() = 2,1,1,3
V() = 1,2
R() = M() . V()
PRINT R(0), R(1)
PRINT DIM(M()), DIM(M(),2)
