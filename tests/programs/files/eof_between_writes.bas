REM EOF# looks at the next byte without moving: the pointer, writes and reads after it are where
REM they would be without it, on a channel open for update
F%=OPENOUT "u.txt" : BPUT#F%, "abc"; : PRINT EOF#F% : CLOSE#F% :REM expect:         -1
F%=OPENUP "u.txt"
PRINT ;EOF#F%;" ";BGET#F%;" ";PTR#F%;" ";EOF#F%     :REM expect: 0 97 1 0
BPUT#F%, ASC"X" : PRINT ;PTR#F%;" ";EOF#F%;" ";BGET#F%;" ";EOF#F% :REM expect: 2 0 99 -1
BPUT#F%, 100 : PRINT ;EOF#F%;" ";PTR#F%;" ";EXT#F% :REM expect: -1 4 4
PTR#F%=0 : PRINT ;EOF#F%;" ";GET$#F%;" ";EOF#F%   :REM expect: 0 aXcd -1
PTR#F%=2 : PRINT EOF#F% : BPUT#F%, "YZ"; : PRINT EOF#F% :REM expect:          0
REM expect:         -1
CLOSE#F% : F%=OPENIN "u.txt" : PRINT GET$#F% : CLOSE#F% :REM expect: aXYZ
