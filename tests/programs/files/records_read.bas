10 F%=OPENOUT "rec":PRINT#F%,1,-1,2.7,"AB",STRING$(300,"q"),PI,-2147483648,"",1E300:CLOSE#F%
20 F%=OPENIN "rec":INPUT#F%,A%,B%,C%,D$,E$,F,G,H$,I
30 PRINT ;A%;" ";B%;" ";C%;" ";D$;" ";LEN E$;" ";(F=PI);" ";G;" ";LEN H$;" ";I :REM expect: 1 -1 2 AB 300 -1 -2.14748365E+09 0 1E+300
40 PRINT ;EOF#F%:CLOSE#F% :REM expect: -1
50 F%=OPENIN "rec":INPUT#F%,X,Y:PRINT ;X;" ";Y:CLOSE#F% :REM expect: 1 -1
60 DIM M% 40:F%=OPENIN "rec":INPUT#F%,?M%,!(M%+4),|(M%+8),$(M%+16):CLOSE#F%
70 PRINT ;?M%;" ";M%!4;" ";|(M%+8);" ";$(M%+16);" ";M%?18 :REM expect: 1 -1 2.7 AB 13
80 F%=OPENIN "rec":INPUT#F%:INPUT#F%,A%:PRINT ;A%:CLOSE#F% :REM expect: 1
90 F%=OPENOUT "rec":PRINT#F%:PRINT ;EXT#F%:CLOSE#F% :REM expect: 0
100 F%=OPENOUT "rec"
110 FOR I%=1 TO 6:READ B%:BPUT#F%,B%:NEXT
120 FOR I%=1 TO 6:READ B%:BPUT#F%,B%:NEXT
130 FOR I%=1 TO 6:READ B%:BPUT#F%,B%:NEXT
140 FOR I%=1 TO 6:READ B%:BPUT#F%,B%:NEXT:CLOSE#F%
150 F%=OPENIN "rec":INPUT#F%,A,B,C,D:CLOSE#F%
160 PRINT ;A;" ";B;" ";C;" ";D :REM expect: 1 -1 0 3
170 DATA &80,0,0,0,0,&81, &80,0,0,0,&80,&81, &80,0,0,0,0,0, &80,0,0,0,&40,&82
