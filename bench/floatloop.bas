REM Float loop: a sum of square roots.
S=0
FOR I=1 TO 3000000
  S=S+SQR(I)*1.5
NEXT
PRINT INT(S/1000)
