REM Control flow: CASE, IF and REPEAT.
A%=0:B%=0:C%=0:D%=0
I%=0
REPEAT
  I%=I%+1
  CASE I% MOD 4 OF
    WHEN 0:A%=A%+1
    WHEN 1:B%=B%+2
    WHEN 2:C%=C%+3
    OTHERWISE:D%=D%+4
  ENDCASE
  IF I% MOD 3=0 THEN A%=A%+1 ELSE B%=B%+1
UNTIL I%>=2000000
PRINT A%,B%,C%,D%
