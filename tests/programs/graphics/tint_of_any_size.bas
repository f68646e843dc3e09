10 REM A tint of any size is sent as its low byte (times 64 when it is at most 3), with no
20 REM overflow in forming the product
30 TINT 1,-&80000000:PRINT ;VDU 160 :REM expect: 0
40 TINT 0,-1:PRINT ;VDU 159 :REM expect: 3
50 MODE 15:COLOUR 5 TINT -&7FFFFFFF:PRINT ;VDU 159 :REM expect: 1
60 GCOL 5 TINT -&80000000:PRINT ;VDU 157 :REM expect: 0
70 GCOL 5 TINT &7FFFFFFF:PRINT ;VDU 157 :REM expect: 3
80 TINT 2,192:PRINT ;VDU 157 :REM expect: 3
