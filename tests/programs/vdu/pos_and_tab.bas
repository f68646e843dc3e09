10 REM The text cursor behind POS and VPOS, VDU 31, and text windows
20 PRINT "abc";:P%=POS:PRINT ;P% :REM expect: abc3
30 CLS:PRINT ;VPOS :REM expect: 0
40 PRINT ;VPOS :REM expect: 1
50 VDU 31,5,3:A%=POS:B%=VPOS:PRINT ;A%;" ";B% :REM expect: 5 3
60 PRINT TAB(6);"x" :REM expect:       x
70 VDU 28,10,20,30,5:A%=POS:B%=VPOS:PRINT ;A%;" ";B% :REM expect: 0 0
80 VDU 31,5,3:A%=POS:B%=VPOS:PRINT ;A%;" ";B% :REM expect: 5 3
90 VDU 31,5,3,31,25,0:A%=POS:B%=VPOS:PRINT ;A%;" ";B% :REM expect: 5 3
100 PRINT ;VDU 132;" ";VDU 133;" ";VDU 134;" ";VDU 135 :REM expect: 10 20 30 5
110 VDU 28,30,5,10,20:PRINT ;VDU 132;" ";VDU 135 :REM expect: 10 5
120 VDU 28,90,10,95,0:PRINT ;VDU 132 :REM expect: 10
130 VDU 26:A%=POS:PRINT ;VDU 132;" ";VDU 134;" ";A% :REM expect: 0 79 0
140 PRINT STRING$(100,"x");:A%=POS:PRINT :REM expect: xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx
150 PRINT ;A% :REM expect: 20
160 PRINT ;MODE;" ";VDU 161 :REM expect: 46 46
170 REM The plain stream wraps the cursor at the window's edge but writes no newline for it
180 CLS:PRINT STRING$(85,"x");:PRINT POS;VPOS
190 REM expect: xxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxxx         51
200 VDU 28,10,20,19,5:PRINT "abcdefghijkl";:A%=POS:B%=VPOS:PRINT ;A%;" ";B% :REM expect: abcdefghijkl2 1
