10 F%=OPENOUT "rec":PRINT#F%,1:CLOSE#F%
20 F%=OPENIN "rec"
30 INPUT#F%,A$
40 REM expect error: Type mismatch: string wanted at line 30
