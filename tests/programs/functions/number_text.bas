REM STR$ and STR$~ under @%, and VAL with the warnings of malformed numbers
PRINT STR$~0;" ";STR$~2.9;" ";STR$~-2147483648;" ";STR$~&7FFFFFFF;" ";STR$~&ABC :REM expect: 0 2 80000000 7FFFFFFF ABC
PRINT STR$(1E10);" ";STR$(1E9);" ";STR$(123456789.0);" ";STR$(1.5E-5);" ";STR$(1E100) :REM expect: 1E+10 1000000000 123456789 1.5E-05 1E+100
PRINT STR$(12345678901);" ";STR$(2.5);" ";STR$(-1/3);" ";STR$(2147483647)   :REM expect: 1.23456789E+10 2.5 -0.3333333333 2147483647
@%=&1010203:PRINT STR$(3.14159);" ";STR$(1234.5);" ";STR$7;" ";STR$~255 :REM expect: 3.14E+00 1.23E+03 7 FF
@%=&1000000:PRINT STR$(3.14159);" ";STR$(1/3)                             :REM expect: 3.14159 0.3333333333
@%=&1020500:PRINT STR$(2.5);" ";STR$(-0.125)                              :REM expect: 2.50000 -0.12500
@%=&1000300:PRINT STR$(2/3);" ";STR$(12345.0)                             :REM expect: 0.667 1.23E+04
@%=&102:PRINT STR$(2.5);" ";STR$(1/3)                                     :REM expect: 2.5 0.3333333333
@%=&20305:PRINT STR$(2.5)                                                 :REM expect: 2.5
@%=&90A
PRINT STR$ 1.5+"x"                                                         :REM expect: 1.5x
PRINT VAL("  12");" ";VAL("+5");" ";VAL("%101");" ";VAL("1E3");" ";VAL(".5");" ";VAL("abc") :REM expect:         12 5 5 1000 0.5 0
PRINT VAL("1.5.5");" ";VAL("2147483648");" ";VAL("&FFFFFFFF");" ";VAL("-");" ";VAL("1ELSE") :REM expect:        1.5 2.14748365E+09 -1 0 1
PRINT VAL(CHR$9+"7x");" ";VAL("-.5");" ";VAL("1E-400");" ";VAL("&ff")      :REM expect:          7 -0.5 0 255
PRINT ;VAL("&")                                            :REM expect: Warning: bad hexadecimal constant at line 16
REM expect: 0
PRINT ;VAL("%2")                                           :REM expect: Warning: bad binary constant at line 18
REM expect: 0
PRINT ;VAL("12E400")                                       :REM expect: Warning: exponent is too large at line 20
REM expect: 12
X=VAL("-12.5E999"):PRINT X                                 :REM expect: Warning: exponent is too large at line 22
REM expect:      -12.5
PRINT VAL 5
REM expect error: Type mismatch: string wanted at line 24
