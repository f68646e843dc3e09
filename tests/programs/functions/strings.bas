REM STRING$, XLATE$, CHR$, ASC, LEN and STR$
PRINT STRING$(3,"ab")          :REM expect: ababab
PRINT "["STRING$(0,"x")"]"     :REM expect: []
PRINT STRING$(1,"xyz")         :REM expect: xyz
PRINT XLATE$("ABC")            :REM expect: abc
PRINT XLATE$("AB","xyz")       :REM expect: AB
PRINT XLATE$(CHR$(1)+CHR$(2),"abc") :REM expect: bc
PRINT CHR$(321)                :REM expect: A
PRINT STR$(ASC(""))            :REM expect: -1
PRINT STR$(ASC("A"))           :REM expect: 65
PRINT STR$(LEN("four"))        :REM expect: 4
PRINT STR$(1/3)                :REM expect: 0.3333333333
PRINT STR$(100.0)              :REM expect: 100
PRINT STR$~255                 :REM expect: FF
PRINT STR$~-1                  :REM expect: FFFFFFFF
PRINT STR$(-7)                 :REM expect: -7
@%=&1020203
PRINT STR$(3.14159)            :REM expect: 3.14
@%=&90A
A$=STRING$(40000,"ab")
REM expect error: Character string is too long at line 20
