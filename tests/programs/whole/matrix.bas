REM Whole-array arithmetic: a matrix product, a scaled copy and element sums
DIM A(1,2),B(2,1),C(1,1),V%(3),W%(3)
A()=1,2,3,4,5,6
B()=7,8,9,10,11,12
C()=A().B()
PRINT C(0,0),C(0,1)
PRINT C(1,0),C(1,1)
V%()=1,2,3,4
W%()=V%()*3
W%()=W%()+V%()
PRINT SUM(W%());" ";W%(3)
REM expect:         58        64
REM expect:        139       154
REM expect:         40 16
