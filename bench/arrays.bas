REM Whole-array arithmetic on float arrays.
N%=1000
DIM A(N%),B(N%),C(N%)
FOR I%=0 TO N%
  A(I%)=I%:B(I%)=1
NEXT
FOR R%=1 TO 3000
  C()=A()+B()
  C()=C()*2
  A()=C()-A()
NEXT
PRINT A(1),A(N%),C(0)
