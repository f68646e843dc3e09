10 REM Closing the trace file's channel stops the trace; a new file given that handle gets none
20 TRACE TO "t":TRACE ON
30 CLOSE#0
40 F%=OPENOUT "d"
50 PRINT#F%,"data"
60 CLOSE#F%
70 F%=OPENIN "d":INPUT#F%,A$:PRINT A$;" ";EXT#F%:CLOSE#F%
80 REM expect: [40][50][60][70]data 6
90 REM expect: [80][90]
