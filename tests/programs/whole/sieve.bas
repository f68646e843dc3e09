REM Sieve of Eratosthenes: the primes below 60, and how many there are below 1000
DIM S%(1000)
FOR I%=2 TO 1000:S%(I%)=TRUE:NEXT
FOR I%=2 TO 31
  IF S%(I%) THEN FOR J%=I%*I% TO 1000 STEP I%:S%(J%)=FALSE:NEXT
NEXT
L$=""
FOR I%=2 TO 59
  IF S%(I%) THEN L$=L$+STR$(I%)+" "
NEXT
PRINT L$
C%=0
FOR I%=2 TO 1000:IF S%(I%) C%+=1
NEXT
PRINT "There are ";C%;" primes below 1000"
REM expect: 2 3 5 7 11 13 17 19 23 29 31 37 41 43 47 53 59 
REM expect: There are 168 primes below 1000
