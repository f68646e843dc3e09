10 REM *KEY defines function keys; its mistakes are errors with their own messages
20 ON ERROR PRINT REPORT$:GOTO 40
30 RESTORE
40 READ C$:IF C$="end" THEN END
50 OSCLI C$:PRINT "ok"
60 GOTO 40
70 DATA KEY 1 "HELLO|M", KEY 2 LIST|M, *   *key 5 x, KEY 0 ||x|"y, KEY 15 abc  
80 REM expect: ok
90 REM expect: ok
100 REM expect: ok
110 REM expect: ok
120 REM expect: ok
130 DATA KEY 16 X, KEY, KEY 3, KEY 3   , KEY x, KEY 4 "a|, KEY 123 y
140 REM expect: Key number is outside range 0 to 15
150 REM expect: Key number is missing
160 REM expect: Key string is missing
170 REM expect: Key string is missing
180 REM expect: Key number is missing
190 REM expect: Character missing after '|' in key string
200 REM expect: Key number is outside range 0 to 15
210 DATA KEY1 x 2>/dev/null
220 REM expect: OS command failed
230 DATA end
