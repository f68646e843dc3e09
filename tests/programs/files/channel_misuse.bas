10 REM Channels used wrongly: writes to an input channel, reads past the end, closed handles
20 ON ERROR PRINT REPORT$;" ";ERL:CLOSE#0:GOTO (ERL+10)
30 F%=OPENOUT "c":BPUT#F%,"x";:CLOSE#F%:F%=OPENIN "c":BPUT#F%,"str"
40 F%=OPENIN "c":PRINT#F%,"s"
50 F%=OPENIN "c":A%=BGET#F%:A%=BGET#F%:PRINT ;A%;" ";EOF#F%:A%=BGET#F%
60 F%=OPENIN "c":A$=GET$#F%:PRINT A$:A$=GET$#F%
70 F%=OPENIN "c":INPUT#F%,A$
80 F%=OPENOUT "c":BPUT#F%,"x":PTR#F%=0:A%=BGET#F%:PRINT ;A%:A%=BGET#F%
90 F%=OPENIN ".":PRINT ;F%
110 PRINT ;OPENIN "c";" ";OPENIN "c":CLOSE#0:CLOSE#0:PRINT "closed"
120 F%=OPENIN "c":CLOSE#F%:PRINT EOF#F%
130 REM expect: Cannot write to file as it has been opened for input only 30
140 REM expect: Cannot write to file as it has been opened for input only 40
150 REM expect: 0 -1
160 REM expect: Have reached end of file 50
170 REM expect: x
180 REM expect: Unable to read from file 60
190 REM expect: Type mismatch: string wanted 70
200 REM expect: 120
210 REM expect: Have reached end of file 80
230 REM expect: 0
250 REM expect: 254 253
260 REM expect: closed
270 REM expect error: Handle is invalid or file associated with it has been closed at line 120
