10 F%=OPENOUT "t":BPUT#F%,"one"+CHR$13:BPUT#F%,"two":BPUT#F%,CHR$13+"three";:CLOSE#F%
20 F%=OPENIN "t":A$=GET$#F%:B$=GET$#F%:C$=GET$#F%:PRINT ;EOF#F%:CLOSE#F% :REM expect: -1
30 PRINT A$;"|";B$;"|";LEN C$;"|";MID$(C$,2) :REM expect: one|two|6|three
40 F%=OPENOUT "t":BPUT#F%,"":BPUT#F%,"x":CLOSE#F%
50 F%=OPENIN "t":PRINT LEN GET$#F%;GET$#F%:CLOSE#F% :REM expect:          0x
