10 REM SAVE under LISTO 16 still writes keywords in capitals, so the file loads back as the program
20 LISTO 17:SAVE "saved":LISTO 0
30 F%=OPENIN "saved":REPEAT PRINT GET$#F%:UNTIL EOF#F%:CLOSE#F%
