REM string variables: copying, self-assignment, appending and the length limit
a$="abc":a$=a$:PRINT a$                    :REM expect: abc
a$+=a$:PRINT a$                            :REM expect: abcabc
b$=a$:a$="x":PRINT b$;" ";a$               :REM expect: abcabc x
b$=LEFT$(b$,2):PRINT b$                    :REM expect: ab
e$="":e$+="":PRINT "<";e$;">"              :REM expect: <>
e$+="q":PRINT e$                           :REM expect: q
c$=STRING$(65535,"z"):c$+="y":PRINT STR$(LEN c$);" ";RIGHT$(c$,2)   :REM expect: 65536 zy
c$+=""
PRINT STR$(LEN c$)                          :REM expect: 65536
c$+="q"
REM expect error: Character string is too long at line 11
