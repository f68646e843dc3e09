10 REM *FX and OSBYTE (CALL or USR of &FFF4 with A%, X%, Y%): the numbers Tolvan acts on give back
20 REM the old value in X (USR packs A + X*256 + Y*65536), the others are accepted and do nothing
30 *FX 9,0
40 *FX 10 25
50 *fx 255,1,2
60 OSCLI "FX 19"
70 *FX 229,1
80 A%=229:X%=0:Y%=255:PRINT ;~USR(&FFF4) :REM expect: FF01E5
90 A%=229:X%=0:Y%=0:PRINT ;~USR(&FFF4) :REM expect: 1E5
100 A%=229:X%=0:Y%=255:PRINT ;~USR(&FFF4) :REM expect: FF00E5
110 A%=200:X%=3:Y%=0:CALL &FFF4:A%=200:X%=0:Y%=255:PRINT ;~USR(&FFF4) :REM expect: FF03C8
120 *FX 200
130 A%=4:X%=1:Y%=7:PRINT ;~USR(-12) :REM expect: 70004
140 *FX 4
150 REM A negative entry address is the first machine's 16-bit one: -12 is &FFF4, -18 &FFEE
160 A%=0:X%=1:PRINT ;USR(-12) :REM expect: 8192
170 A%=33:CALL -18:A%=13:CALL -18:A%=10:CALL -18 :REM expect: !
180 *FX 15
190 *FX 15,1
200 *FX 21,0
210 *FX 21,4
220 *FX &15,&7
230 *REFRESH OFF
240 *REFRESH
250 *REFRESH ON
260 PRINT "all accepted" :REM expect: all accepted
270 ON ERROR PRINT REPORT$:GOTO 290
280 *FX :REM expect: Syntax error
290 ON ERROR PRINT REPORT$:GOTO 310
300 *FX 1,2,3,4 :REM expect: Syntax error
310 ON ERROR PRINT REPORT$:GOTO 330
320 *REFRESH SOMETIMES :REM expect: Syntax error
330 REM CALL -13 is &FFF3, no entry point
340 CALL -13 :REM expect error: Unsupported Basic V feature found at line 340
