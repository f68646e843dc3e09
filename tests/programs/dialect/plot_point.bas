REM display: headless
REM PLOT x, y with two values plots a point, as PLOT 69, x, y does; the graphics cursor moves there (before, PLOT x, y gave "',' missing")
MODE 1 : GCOL 2 : PLOT 100, 200
PRINT ;POINT(100, 200);" ";POINT(108, 200)                        :REM expect: 2 0
GCOL 3 : PLOT 69, 108, 200 : PLOT 300, 300 : DRAW 300, 340
PRINT ;POINT(108, 200);" ";POINT(300, 300);" ";POINT(300, 340)    :REM expect: 3 3 3
REM the three-value form and its errors are as before
PLOT 4, 0, 0 : PLOT 5, 40, 0 : PRINT ;POINT(20, 0)                 :REM expect: 3
PLOT 4
REM expect error: ',' missing at line 9
