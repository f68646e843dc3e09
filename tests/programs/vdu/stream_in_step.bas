10 REM Parameter bytes are swallowed whatever their value; codes write nothing on a plain stream
20 VDU 65,17,13,66,13,10 :REM expect: AB
30 VDU 1,65:PRINT "X" :REM expect: X
40 VDU 23,1,0;0;0;0;:PRINT "Y" :REM expect: Y
50 VDU 65,66;67|:PRINT :REM expect: ABC
60 PRINT "a";:VDU 7,8,9,11,12,30:PRINT "b" :REM expect: ab
70 VDU 31,3,0,28,1,20,30,2,26:PRINT "c" :REM expect: c
80 VDU 18,0,66,19,1,2,3,4,5,22,7,24,1,2,3,4,5,6,7,8,25,4,1,2,3,4,29,1,2,3,4:PRINT "d" :REM expect: d
90 VDU 72,105,10:PRINT :REM expect: Hi
100 REM expect: 
110 PRINT "abc";:VDU 13:PRINT "d" :REM expect: abcd
120 VDU 127:PRINT "|" :REM expect:  |
130 VDU 17 :REM the next byte is the colour, even a letter
140 PRINT "QR" :REM expect: R
