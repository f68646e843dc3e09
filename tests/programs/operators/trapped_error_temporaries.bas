10 REM Temporary string arrays abandoned by trapped errors give their strings back
20 DIM S$(99):FOR I%=0 TO 99:S$(I%)=STRING$(50,"x"):NEXT
30 N%=0
40 ON ERROR N%=N%+1:IF N%<2000 THEN GOTO 50 ELSE PRINT ;N%;" trapped":END
50 X=LEN(S$()+"y")
60 REM expect: 2000 trapped
