REM Number puzzles in the later dialect's style: DIV= and MOD= for digits, EXIT WHILE and
REM EXIT FOR v in searches, PRIVATE memo of a routine, byte arrays for a sieve.
      PRINT "digit sums: "; FNdigitsum(0); " "; FNdigitsum(7); " "; FNdigitsum(98765)
      PRINT "reversed: "; FNreverse(123456789)
      REM the first number below 100 whose Collatz path is longer than 100 steps
      FOR n% = 1 TO 99
        IF FNcollatz(n%) > 100 THEN EXIT FOR
      NEXT
      PRINT "first long path: "; n%; " ("; FNcollatz(n%); " steps)"
      REM a Pythagorean triple with a + b + c = 1000, leaving both loops at once
      FOR a% = 1 TO 998
        FOR b% = a% + 1 TO 999
          c% = 1000 - a% - b%
          IF c% > b% AND a% * a% + b% * b% = c% * c% THEN EXIT FOR a%
        NEXT
      NEXT
      PRINT "triple: "; a%; " "; b%; " "; c%
      REM a sieve in an array of bytes, with the primes counted by compound steps
      DIM sieve&(200) : FOR p% = 2 TO 200 : sieve&(p%) = 1 : NEXT
      FOR p% = 2 TO 14
        IF sieve&(p%) THEN FOR m% = p% * p% TO 200 STEP p% : sieve&(m%) = 0 : NEXT
      NEXT
      count% = 0 : total% = 0
      FOR p% = 0 TO 200 : count% += sieve&(p%) : total% += p% * sieve&(p%) : NEXT
      PRINT "primes to 200: "; count%; ", their sum "; total%
      REM bits: a mask built with OR= and cleared with AND=
      mask% = 0
      FOR bit% = 0 TO 30 STEP 3 : mask% OR= 1 << bit% : NEXT
      PRINT "mask &"; ~mask%;
      mask% AND= NOT &FF : mask% EOR= &F0F0 : PRINT " then &"; ~mask%
      PRINT "fib(40) = "; FNfib(40); ", "; FNfibknown; " known"
      PRINT "fib(30) = "; FNfib(30); ", "; FNfibknown; " known"
      PRINT "fib(45) = "; FNfib(45); ", "; FNfibknown; " known"
      END

      DEF FNdigitsum(n%)
      LOCAL s%
      WHILE TRUE
        s% += n% MOD 10 : n% DIV= 10
        IF n% = 0 THEN EXIT WHILE
      ENDWHILE
      = s%

      DEF FNreverse(n%)
      LOCAL r%
      REPEAT r% *= 10 : r% += n% MOD 10 : n% DIV= 10 : UNTIL n% = 0
      = r%

      DEF FNcollatz(n%)
      LOCAL steps%
      WHILE n% <> 1
        IF n% MOD 2 THEN n% *= 3 : n% += 1 ELSE n% DIV= 2
        steps% += 1
      ENDWHILE
      = steps%

      REM Fibonacci numbers remembered between calls in a PRIVATE table: each call works out
      REM only those it has not seen.
      DEF FNfib(n%)
      PRIVATE memo(), known%
      LOCAL i%
      IF known% = 0 THEN DIM memo(90) : memo(1) = 1 : known% = 1
      FOR i% = known% + 1 TO n% : memo(i%) = memo(i% - 1) + memo(i% - 2) : NEXT
      IF n% > known% THEN known% = n%
      fibknown% = known%
      = memo(n%)

      DEF FNfibknown = fibknown%
