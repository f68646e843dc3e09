REM display: headless
REM The nearest colour of components beyond 0-255 is that of the nearest components in range,
REM with no overflow however far out they are (COLOUR(, COLOUR r,g,b, GCOL r,g,b, COLOUR OF/ON)
MODE 21
PRINT COLOUR(-1702674538, 14, 9)=COLOUR(0, 14, 9)               :REM expect:         -1
PRINT COLOUR(2147483647, -2147483648, 2147483647)=COLOUR(255, 0, 255) :REM expect:         -1
PRINT COLOUR(255, 255, 255);" ";COLOUR(&7FFFFFFF, &7FFFFFFF, &7FFFFFFF) :REM expect:        255 255
COLOUR 9, -1702674538, 14
GCOL 2147483647, -2147483648, 2147483647 : GCOL 0, -1E9, 5E8, 2E9
COLOUR OF -1702674538, 14, 9 ON 2147483647, 2147483647, -2147483648
PRINT "done"                                                     :REM expect: done
