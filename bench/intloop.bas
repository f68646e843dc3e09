REM Integer loop: sums with integer variables.
S%=0
FOR I%=1 TO 6000000
  S%=S%+(I% AND 255)
NEXT
PRINT S%
