10 REM PTR# past the end leaves a hole of zero bytes when written; EOF# follows the pointer
20 F%=OPENOUT "p":BPUT#F%,"ABC";:PTR#F%=10:PRINT ;PTR#F%;" ";EXT#F%;" ";EOF#F% :REM expect: 10 3 0
30 BPUT#F%,"Z";:PRINT ;PTR#F%;" ";EXT#F%;" ";EOF#F%                          :REM expect: 11 11 -1
40 CLOSE#F%:F%=OPENUP "p":PRINT ;EXT#F%;" ";EOF#F%;" ";PTR#F%                :REM expect: 11 0 0
50 PTR#F%=3:PRINT ;BGET#F%;" ";PTR#F%;" ";BGET#F%                            :REM expect: 0 4 0
60 PTR#F%=11:PRINT ;EOF#F%:PRINT#F%,"tail":PRINT ;EXT#F%                     :REM expect: -1
70 REM expect: 17
80 PTR#F%=11:INPUT#F%,T$:PRINT T$;" ";EOF#F%                                 :REM expect: tail -1
90 PTR#F%=1:BPUT#F%,"b";:PTR#F%=0:PRINT LEFT$(GET$#F%,3)                    :REM expect: AbC
100 CLOSE#F%:F%=OPENIN "p":PTR#F%=EXT#F%:PRINT ;EOF#F%;" ";BGET#F%;" ";EOF#F% :REM expect: -1 0 -1
110 PTR#F%=16:PRINT ;EOF#F%;" ";BGET#F%;" ";EOF#F%                           :REM expect: 0 116 -1
120 PTR#F%=-1
130 REM expect error: The file pointer cannot be changed at line 120
140 REM expect: Note: one open file has been closed at line 120
