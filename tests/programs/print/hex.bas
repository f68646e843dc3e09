10 PRINT ~255 :REM expect:         FF
20 PRINT ~255;
30 PRINT ";" :REM expect:         FF;
40 PRINT ~-1;
50 PRINT :REM expect:   FFFFFFFF
60 PRINT ~1 2 :REM expect:          1         2
70 PRINT ~10 ;10 :REM expect:          A10
80 PRINT ~10,10 :REM expect:          A        10
90 PRINT ~2.9;~-2.9 :REM expect:          2FFFFFFFE
100 PRINT ~&7FFFFFFF :REM expect:   7FFFFFFF
110 PRINT ~(1<<31);
120 PRINT "|" :REM expect:   80000000|
