10 REM FOR loops stepped by NEXT's short path: float loops up and down, a float control changed
20 REM in the body, a loop of a static variable, a loop that ends at once, loops closed by NEXT
30 REM with several names, and TRACE of the jumps back.
40 FOR X=1 TO 2 STEP 0.25:PRINT X;" ";:NEXT:PRINT
50 FOR X=1 TO -1 STEP -0.5:PRINT X;" ";:NEXT:PRINT X
60 FOR X=0 TO 10:X=X*2+0.5:PRINT X;" ";:NEXT:PRINT
70 FOR A%=3 TO 9 STEP 3:PRINT A%;:NEXT:PRINT " ";A%
80 FOR i%=5 TO 1:PRINT "once ";i%:NEXT:PRINT i%
90 FOR i%=1 TO 2:FOR j=1 TO 2:PRINT i%*10+j;:NEXT j,i%:PRINT
100 TRACE GOTO:FOR i%=1 TO 2:NEXT:TRACE OFF:PRINT
110 TRACE ON
120 FOR Y=0.5 TO 1 STEP 0.5
130 NEXT
140 TRACE OFF:PRINT
1000 REM expect:          1       1.25        1.5       1.75          2 
1010 REM expect:          1        0.5          0       -0.5         -1       -1.5
1020 REM expect:        0.5        3.5        9.5 
1030 REM expect:          3         6         9 12
1040 REM expect: once 5
1050 REM expect:          6
1060 REM expect:         11        12        21        22
1070 REM expect: [100->100]
1080 REM expect: [120][130][140]
