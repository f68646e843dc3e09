REM RND(n) for n > 1 gives 1 to n: the smallest and largest of many draws, and a shuffle by SWAP
X=RND(-99)
FOR T%=1 TO 4
  READ N%
  LO%=N% : HI%=1
  FOR I%=1 TO 3000 : R%=RND(N%) : IF R%<LO% LO%=R%
    IF R%>HI% HI%=R%
  NEXT
  PRINT ;N%;" ";LO%;" ";HI%
NEXT
DATA 2, 3, 6, 52
REM expect: 2 1 2
REM expect: 3 1 3
REM expect: 6 1 6
REM expect: 52 1 52
DIM C%(52) : C%(0)=-99
FOR I%=1 TO 52 : C%(I%)=I% : NEXT
FOR I%=52 TO 2 STEP -1 : SWAP C%(I%), C%(RND(I%)) : NEXT
S%=0 : FOR I%=1 TO 52 : S%+=C%(I%) : NEXT
PRINT S%, C%(0)                  :REM expect:       1378       -99
OK%=TRUE : FOR I%=1 TO 1000 : R%=RND(2147483647) : IF R%<1 OK%=FALSE
NEXT : PRINT OK%                 :REM expect:         -1
