REM options: -size 32m
REM The longest common subsequence of two 2,000-character strings by a 2-D integer array,
REM three times over different strings.
PROCmain
END

DEF PROCmain
LOCAL n%, a$, b$, i%, j%, seed%, round%, total%
n% = 2000
seed% = 12345
DIM A%(n%), B%(n%), L%(n%, n%)
FOR round% = 1 TO 3
  a$ = "" : b$ = ""
  FOR i% = 1 TO n%
    seed% = (seed% * 75 + 74) MOD 65537 : a$ += CHR$(65 + seed% MOD 4)
    seed% = (seed% * 75 + 74) MOD 65537 : b$ += CHR$(65 + seed% MOD 4)
  NEXT
  FOR i% = 1 TO n% : A%(i%) = ASC(MID$(a$, i%, 1)) : B%(i%) = ASC(MID$(b$, i%, 1)) : NEXT
  FOR i% = 1 TO n%
    FOR j% = 1 TO n%
      IF A%(i%) = B%(j%) THEN
        L%(i%, j%) = L%(i% - 1, j% - 1) + 1
      ELSE
        IF L%(i% - 1, j%) >= L%(i%, j% - 1) THEN L%(i%, j%) = L%(i% - 1, j%) ELSE L%(i%, j%) = L%(i%, j% - 1)
      ENDIF
    NEXT
  NEXT
  total% += L%(n%, n%)
NEXT
PRINT total%
ENDPROC
