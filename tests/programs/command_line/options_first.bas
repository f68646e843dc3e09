REM Options before the program file keep their meaning; the words after it are arguments
REM options: -size 64k -ignore -quit
REM args: -size 1m
PRINT HIMEM - PAGE             :REM expect:      65536
PRINT ARGC; " "; ARGV$(1); " "; ARGV$(2)
REM expect:          2 -size 1m
