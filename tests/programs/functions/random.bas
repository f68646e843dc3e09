REM RND: reseeding repeats the sequence; RND(0) repeats the last fraction
X=RND(-7)
PRINT STR$(X)                          :REM expect: -7
A%=RND(10):B%=RND(10):C%=RND(10)
X=RND(-7)
IF A%=RND(10) AND B%=RND(10) AND C%=RND(10) THEN PRINT "same" ELSE PRINT "differs"
REM expect: same
F=RND(1)
IF RND(0)=F THEN PRINT "repeat" ELSE PRINT "new"
REM expect: repeat
OK%=TRUE
FOR I%=1 TO 200:R%=RND(6):IF R%<1 OR R%>6 THEN OK%=FALSE
NEXT
IF OK% THEN PRINT "in range"           :REM expect: in range
F=RND(1):IF F>=0 AND F<1 THEN PRINT "fraction" :REM expect: fraction
