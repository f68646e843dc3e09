10 REM A joined string may hold 65536 characters and no more
20 A$="xxxxxxxxxxxxxxxx"
30 A$=A$+A$:A$=A$+A$:A$=A$+A$:A$=A$+A$:A$=A$+A$:A$=A$+A$
40 A$=A$+A$:A$=A$+A$:A$=A$+A$:A$=A$+A$:A$=A$+A$
50 B$=A$+"y"
60 PRINT "joined"                :REM expect: joined
70 C$=A$+A$
80 PRINT "full"                  :REM expect: full
90 D$=C$+"z"
100 REM expect error: Character string is too long at line 90
