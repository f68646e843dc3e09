REM Recursion: permutations, Ackermann, string reverse
PROCperm("", "ABC")
PRINT FNack(2,3)
PRINT FNrev("Tolvan BASIC")
PRINT FNgcd(1071, 462)
PRINT FNfib(20)
END
DEF PROCperm(done$, rest$)
LOCAL I%
IF rest$="" THEN PRINT done$;" "; : ENDPROC
FOR I%=1 TO LEN rest$
  PROCperm(done$+MID$(rest$,I%,1), LEFT$(rest$,I%-1)+MID$(rest$,I%+1))
NEXT
IF done$="" THEN PRINT
ENDPROC
DEF FNack(m,n)
IF m=0 THEN =n+1
IF n=0 THEN =FNack(m-1,1)
=FNack(m-1,FNack(m,n-1))
DEF FNrev(a$) IF LEN a$<2 THEN =a$ ELSE =FNrev(MID$(a$,2))+LEFT$(a$,1)
DEF FNgcd(a%,b%) IF b%=0 THEN =a% ELSE =FNgcd(b%, a% MOD b%)
DEF FNfib(n%) LOCAL a%,b%,t% : a%=0 : b%=1
WHILE n%>0 : t%=a%+b% : a%=b% : b%=t% : n%-=1 : ENDWHILE
=a%
