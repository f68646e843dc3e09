REM A carriage return written by OSWRCH, by VDU and by PRINT takes the cursor to the line's start
REM alike (the plain stream writes nothing for it), and the next text starts there.
PRINT "abc"; : A% = 13 : CALL &FFEE : PRINT ;POS; "x" :REM expect: abc0x
PRINT "abc"; : VDU 13 : PRINT ;POS; "x" :REM expect: abc0x
PRINT "abc"; CHR$(13); ;POS; "x" :REM expect: abc0x
PRINT "abc"; : A% = 10 : CALL &FFEE : PRINT ;POS; "x" :REM a line feed keeps the column
REM expect: abc
REM expect: 3x
