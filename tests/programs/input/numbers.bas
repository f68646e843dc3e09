10 INPUT A,B
20 PRINT ;A;" ";B :REM expect: ?1 2
30 INPUT A,B
40 PRINT ;A;" ";B :REM expect: ??3 4
50 INPUT A
60 PRINT ;A :REM expect: ??12
70 INPUT A,B
80 PRINT ;A;" ";B :REM expect: ?12 3
90 INPUT A%,B%
100 PRINT ;A%;" ";B% :REM expect: ?2 -2
110 INPUT A,B,C
120 PRINT ;A;" ";B;" ";C :REM expect: ?7 255 -150
130 DIM M% 20:INPUT ?M%,!(M%+4),|(M%+8)
140 PRINT ;?M%;" ";M%!4;" ";|(M%+8) :REM expect: ?44 -5 0.5
150 DIM N(3):INPUT N(2)
160 PRINT ;N(2) :REM expect: ?6.25
170 PRINT "abc";:INPUT X:PRINT COUNT :REM expect: abc?         0
180 INPUT A
190 PRINT ;A :REM expect: ??5
200 INPUT A%
210 REM expect error: ?Number is out of range at line 200
