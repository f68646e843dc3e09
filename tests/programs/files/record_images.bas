10 REM The records of PRINT# byte by byte, read back through an update channel, and INPUT# of them
20 F%=OPENOUT "r":PRINT#F%,&12345678,-2.5,"abc",0:CLOSE#F%
30 F%=OPENUP "r":REPEAT PRINT ;~BGET#F%;" ";:UNTIL EOF#F%:PRINT
40 REM expect: 40 12 34 56 78 88 0 0 4 C0 0 0 0 0 0 3 63 62 61 40 0 0 0 0 
50 PTR#F%=0:INPUT#F%,A%,B,C$,D:PRINT ~A%;" ";B;" ";C$;" ";D                 :REM expect:   12345678 -2.5 abc 0
60 PTR#F%=0:PRINT#F%,&80000000:PTR#F%=0:INPUT#F%,B%:PRINT ;B%;" ";PTR#F%  :REM expect: -2147483648 5
70 CLOSE#F%
80 F%=OPENOUT "r":PRINT#F%,STRING$(255,"z"),STRING$(256,"y"):PRINT ;EXT#F%:CLOSE#F% :REM expect: 518
90 F%=OPENIN "r":PRINT ;BGET#F%;" ";BGET#F%:PTR#F%=257
100 FOR I%=1 TO 5:PRINT ;BGET#F%;" ";:NEXT:PRINT                            :REM expect: 0 255
110 REM expect: 1 0 1 0 0 
120 PTR#F%=0:INPUT#F%,A$,B$:PRINT ;LEN A$;" ";LEN B$;" ";EOF#F%;" ";LEFT$(B$,2) :REM expect: 255 256 -1 yy
130 CLOSE#F%
140 F%=OPENOUT "r":PRINT#F%,0.5,1E-300,-0:CLOSE#F%
150 F%=OPENIN "r":INPUT#F%,X,Y,Z%:PRINT ;X;" ";Y;" ";Z%:PRINT ;EXT#F%:CLOSE#F%  :REM expect: 0.5 1E-300 0
160 REM expect: 23
