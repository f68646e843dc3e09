10 F%=OPENOUT "u":PRINT ;F%:BPUT#F%,"ABCDEF"; :REM expect: 254
20 PTR#F%=2:PRINT ;BGET#F%;" ";PTR#F%;" ";EXT#F% :REM expect: 67 3 6
30 BPUT#F%,ASC"x";:PRINT ;PTR#F% :REM expect: 4
40 PTR#F%=0:PRINT GET$#F%:CLOSE#F% :REM expect: ABCxEF
50 F%=OPENUP "u":PTR#F%=EXT#F%:BPUT#F%,"gh":PTR#F%=1:BPUT#F%,"Z";
60 PRINT ;BGET#F%;" ";EXT#F%:CLOSE#F% :REM expect: 67 9
70 F%=OPENIN "u":PRINT GET$#F%;"|";EOF#F%:CLOSE#F% :REM expect: AZCxEFgh|-1
80 ON ERROR PRINT REPORT$:CLOSE#0:END
90 F%=OPENIN "u":PRINT GET$#F% :REM expect: AZCxEFgh
100 PRINT GET$#F% :REM expect: Unable to read from file
