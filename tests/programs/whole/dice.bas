REM Dice statistics with a fixed seed (RND(6) gives 1 to 6), COUNT and TRACE
X=RND(-42)
DIM hist%(12)
FOR I%=1 TO 6000 : hist%(RND(6)+RND(6))+=1 : NEXT
FOR T%=2 TO 12 : PRINT T%;" ";STRING$(hist%(T%) DIV 25,"#") : NEXT
PRINT SUM(hist%())
A=RND(1) : B=RND(1) : PRINT A<1 AND A>=0, A<>B
X=RND(-1) : P=RND(1) : X=RND(-1) : Q=RND(1) : PRINT P=Q
PRINT RND(0)=Q
PRINT "abc";COUNT
TRACE ON
FOR I%=1 TO 2 : NEXT
TRACE OFF
PRINT
