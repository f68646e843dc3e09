10 REM Modes that do not fit the display, and bad descriptors
20 ON ERROR PRINT REPORT$;" ";MODE:GOTO 40
30 MODE 16
40 IF A%=0 THEN A%=1:MODE "X640 Y480 G16 C16"
50 IF A%=1 THEN A%=2:MODE "C32K X640 Y480"
60 IF A%=2 THEN A%=3:MODE 0,0
70 IF A%=3 THEN A%=4:MODE "X640 Q3"
80 REM expect: Screen mode is not available 46
90 REM expect: Screen mode descriptor is invalid 46
100 REM expect: Screen mode is not available 46
110 REM expect: Screen mode is not available 46
120 REM expect: Screen mode descriptor is invalid 46
