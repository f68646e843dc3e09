REM Collatz chains: the longest below 1000, with REPEAT and integer arithmetic
B%=0:L%=0
FOR S%=1 TO 999
  N%=S%:C%=1
  REPEAT
    IF N% MOD 2=0 THEN N%=N% DIV 2 ELSE N%=3*N%+1
    C%+=1
  UNTIL N%=1
  IF C%>L% THEN L%=C%:B%=S%
NEXT
PRINT "Start ";B%;" gives ";L%;" terms"
REM expect: Start 871 gives 179 terms
