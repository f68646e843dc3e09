REM Every word after the program file is the program's own, however much it looks like an option
REM args: -v -p 8080 -s 10 -count 3 -- -quit x.bas -help -lib
PRINT ARGC                     :REM expect:         12
FOR I% = 1 TO ARGC : PRINT "[" ARGV$(I%) "]"; : NEXT : PRINT
REM expect: [-v][-p][8080][-s][10][-count][3][--][-quit][x.bas][-help][-lib]
PRINT HIMEM - PAGE             :REM expect:     524288
