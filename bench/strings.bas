REM String building: appends and slices.
T=0
FOR J%=1 TO 2000
  A$=""
  FOR I%=1 TO 200
    A$=A$+CHR$(65+I% MOD 26)
  NEXT
  T=T+LEN(A$)+ASC(MID$(A$,100,1))
NEXT
PRINT T
