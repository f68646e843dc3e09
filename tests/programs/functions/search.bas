REM INSTR and VERIFY
PRINT STR$(INSTR("hello","l"))     :REM expect: 3
PRINT STR$(INSTR("hello","l",4))   :REM expect: 4
PRINT STR$(INSTR("hello","lo",5))  :REM expect: 0
PRINT STR$(INSTR("",""))           :REM expect: 1
PRINT STR$(INSTR("abc","",2))      :REM expect: 2
PRINT STR$(INSTR("abc","",3))      :REM expect: 0
PRINT STR$(INSTR("abcabc","ca"))   :REM expect: 3
PRINT STR$(INSTR("abc","abcd"))    :REM expect: 0
PRINT STR$(VERIFY("abc1","abcdefghijklmnopqrstuvwxyz")) :REM expect: 4
PRINT STR$(VERIFY("abc",""))       :REM expect: 1
PRINT STR$(VERIFY("aaa","a"))      :REM expect: 0
PRINT STR$(VERIFY("abc","b",2))    :REM expect: 3
