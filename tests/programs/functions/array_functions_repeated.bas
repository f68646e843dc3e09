10 REM SUM, MOD, DIM( and XLATE$ with an array work again once their reference has been resolved
20 DIM N%(2),F(1),S$(1),M(2,3):N%()=1,2,3:F()=3,4:S$()="a","bc"
30 FOR I%=1 TO 3
40 PRINT ;SUM N%();" ";SUM(N%());" ";MOD F();" ";MOD(F());" ";SUM S$();" ";SUM LEN S$();
50 PRINT " ";DIM(M());" ";DIM(M(),2);" ";XLATE$(CHR$1,S$())
60 NEXT
70 REM expect: 6 6 5 5 abc 3 2 3 b
80 REM expect: 6 6 5 5 abc 3 2 3 b
90 REM expect: 6 6 5 5 abc 3 2 3 b
