10 PRINT TAB(5);"X" :REM expect:      X
20 PRINT "ABCDEFG";TAB(3);"X" :REM expect: ABCDEFG
30 REM expect:    X
40 PRINT "ABC";TAB(3);"X" :REM expect: ABCX
50 PRINT TAB(0);"X";TAB(-3);"Y" :REM expect: XY
60 PRINT TAB(300);"X" :REM expect:                                             X
70 PRINT TAB(4) :REM expect:     
80 PRINT SPC(0);SPC(-1);"X" :REM expect: X
90 PRINT SPC 3;"X" :REM expect:    X
100 PRINT SPC(258);"X" :REM expect:   X
110 PRINT "AB";SPC(3);COUNT :REM expect: AB   5
120 PRINT "ABC",COUNT :REM expect: ABC               10
130 PRINT "ABC";:X=COUNT:PRINT:PRINT X :REM expect: ABC
140 REM expect:          3
150 PRINT COUNT :REM expect:          0
160 PRINT "AB";SPC(2);TAB(6);"X" :REM expect: AB    X
170 PRINT "X";TAB(2,3);COUNT :REM expect: X1
180 A%=2:PRINT TAB(A%*2);"Y" :REM expect:     Y
190 PRINT "a";TAB(3)"b" :REM expect: a  b
