10 REM LIBRARY loads procedures from a file; an empty name does nothing
20 LIBRARY "":LIBRARY "fixtures/lib.bas"
30 PROClibhello
40 REM expect: from the library
50 LIBRARY LOCAL
60 REM expect error: 'LIBRARY LOCAL' can only be used at the start of a library at line 50
