10 ON ERROR PRINT REPORT$;" at ";ERL:CLOSE#0:GOTO 60
20 F%=OPENOUT "rec":PRINT#F%,2.7,"s",3:CLOSE#F%
30 F%=OPENIN "rec"
40 INPUT#F%,A%:PRINT ;A% :REM expect: 2
50 INPUT#F%,A% :REM expect: Type mismatch: number wanted at 50
60 ON ERROR PRINT REPORT$;" at ";ERL:CLOSE#0:END
70 F%=OPENIN "rec":INPUT#F%,A$ :REM expect: Type mismatch: string wanted at 70
