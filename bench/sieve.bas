REM Sieve of Eratosthenes over an integer array, repeated.
N%=50000
DIM F%(N%)
FOR R%=1 TO 40
  C%=0
  FOR I%=2 TO N%
    F%(I%)=1
  NEXT
  FOR I%=2 TO N%
    IF F%(I%) THEN
      C%=C%+1
      IF I%+I%<=N% THEN
        FOR K%=I%+I% TO N% STEP I%
          F%(K%)=0
        NEXT
      ENDIF
    ENDIF
  NEXT
NEXT
PRINT C%
