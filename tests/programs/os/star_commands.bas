10 REM Star commands and OSCLI go to the host shell; RETCODE is the exit status
20 *echo hello from the shell
30 REM expect: hello from the shell
40 PRINT "a";
50 *  **echo b
60 REM expect: ab
70 OSCLI "exit 7":PRINT ;RETCODE :REM expect: 7
80 OSCLI "true":PRINT ;RETCODE :REM expect: 0
90 A$="printf 'x%sy\n' 1":OSCLI A$ :REM expect: x1y
100 OSCLI "no_such_command_tolvan_xyz 2>/dev/null"
110 REM expect error: OS command failed at line 100
