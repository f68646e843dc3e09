10 F%=OPENOUT "rec":PRINT#F%,2.7,"s":CLOSE#F%
20 F%=OPENIN "rec"
30 INPUT#F%,A%:PRINT ;A% :REM expect: 2
40 INPUT#F%,A%
50 REM expect error: Type mismatch: number wanted at line 40
