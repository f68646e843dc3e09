10 F%=OPENOUT "e":BPUT#F%,7:CLOSE#F%
20 F%=OPENIN "e":PRINT ;EOF#F%;" ";BGET#F%;" ";EOF#F%;" ";BGET#F% :REM expect: 0 7 -1 0
30 PTR#F%=0:PRINT ;BGET#F%;" ";PTR#F% :REM expect: 7 1
40 PRINT ;BGET#F% :REM expect: 0
50 ON ERROR PRINT REPORT$:GOTO 80
60 PRINT BGET#F% :REM expect: Have reached end of file
70 PRINT BGET#F%
80 ON ERROR OFF:PTR#F%=5:PRINT ;PTR#F%;" ";EOF#F%;" ";BGET#F% :REM expect: 5 -1 0
90 ON ERROR PRINT REPORT$:CLOSE#0:END
100 PRINT GET$#F% :REM expect: Have reached end of file
