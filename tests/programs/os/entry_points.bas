10 REM The two operating-system entry points of CALL and USR
20 A%=65:CALL &FFEE:A%=10:CALL &FFEE :REM expect: A
30 A%=66:PRINT ;USR(&FFEE) :REM expect: B66
40 A%=0:X%=1:PRINT ;USR(&FFF4) :REM expect: 8192
50 CALL &FFE3
60 REM expect error: Unsupported Basic V feature found at line 50
