REM SGN, INT, ABS, NOT, SQR, LN, LOG, the angle conversions and the boolean constants
PRINT STR$(SGN(-0.5))          :REM expect: -1
PRINT STR$(SGN(0))             :REM expect: 0
PRINT STR$(SGN(7))             :REM expect: 1
PRINT STR$(INT(-1.5))          :REM expect: -2
PRINT STR$(INT(2.9))           :REM expect: 2
PRINT STR$(ABS(-3))            :REM expect: 3
PRINT STR$(ABS(-2.5))          :REM expect: 2.5
PRINT STR$(ABS(-2147483648))   :REM expect: 2147483648
PRINT STR$(NOT 0)              :REM expect: -1
PRINT STR$(NOT -1)             :REM expect: 0
PRINT STR$(SQR(16))            :REM expect: 4
PRINT STR$(LN(1))              :REM expect: 0
PRINT STR$(LOG(1000))          :REM expect: 3
PRINT STR$(DEG(PI))            :REM expect: 180
PRINT STR$(RAD(180))           :REM expect: 3.141592654
PRINT STR$(TRUE)+STR$(FALSE)   :REM expect: -10
PRINT STR$(QUIT)               :REM expect: 1
PRINT STR$(VAL(""))            :REM expect: 0
PRINT STR$(VAL("12abc"))       :REM expect: 12
PRINT STR$(VAL("-2.5E1"))      :REM expect: -25
PRINT STR$(VAL("&FF"))         :REM expect: 255
PRINT STR$(EVAL("1+2"))        :REM expect: 3
X=4:PRINT STR$(EVAL("X*X"))    :REM expect: 16
PRINT SQR(-1)
REM expect error: Tried to take square root of a negative number at line 25
