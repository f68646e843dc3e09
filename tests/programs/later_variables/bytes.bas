REM Byte variables and byte arrays hold 0..255 as "?" does; a name ending in "#" is a float
n& = 300 : PRINT ;n& :REM expect: 44
n& = -1 : PRINT ;n& :REM expect: 255
n& += 10 : PRINT ;n& :REM expect: 9
n& = 2.9 : PRINT ;n& :REM expect: 2
m& = n& * 100 : PRINT ;m& :REM expect: 200
DIM g&(20, 20), h&(3)
g&(3, 4) = 257 : g&(20, 20) = 65 : PRINT ;g&(3, 4); " "; g&(0, 0); " "; CHR$(g&(20, 20)) :REM expect: 1 0 A
h&(1) = 128 : h&(1) += 200 : PRINT ;h&(1) :REM expect: 72
FOR i% = 0 TO 3 : h&(i%) = i% * 100 : NEXT : PRINT ;h&(0); " "; h&(1); " "; h&(2); " "; h&(3) :REM expect: 0 100 200 44
SWAP n&, h&(3) : PRINT ;n&; " "; h&(3) :REM expect: 44 2
READ n& : PRINT ;n& :REM expect: 4
PROCbyte(n&) : PRINT ;n&
REM expect: 99
REM expect: 4
x# = 1.25 : x = 4 : PRINT ;x# * 2; " "; x# + x; " "; x :REM expect: 2.5 5.25 4
DIM y#(2) : y#(1) = 0.5 : PRINT ;y#(1) :REM expect: 0.5
PRINT ;FNsum(3, 250) :REM expect: 253
DATA 260
END
DEF PROCbyte(b&) : b& = 99 : PRINT ;b& : ENDPROC
DEF FNsum(a&, b&) : LOCAL c& : c& = a& + b& : = c&
