REM Functions that read the interpreter's state
REM args: first -x
PRINT STR$(ARGC)               :REM expect: 2
PRINT ARGV$ 1                  :REM expect: first
PRINT ARGV$ 2                  :REM expect: -x
PRINT ARGV$ 0                  :REM expect: state.bas
PRINT STR$(PAGE)               :REM expect: 0
IF TOP>PAGE AND LOMEM>=TOP AND END>=LOMEM AND HIMEM>END THEN PRINT "ordered"
REM expect: ordered
PRINT STR$(HIMEM)              :REM expect: 524288
T$=TIME$:IF MID$(T$,4,1)="," AND MID$(T$,16,1)="." THEN PRINT "time$"
REM expect: time$
PRINT "["REPORT$"]"            :REM expect: [No error has been reported yet]
PRINT STR$(COUNT)              :REM expect: 0
PRINT ARGV$ 3
REM expect error: Number is out of range at line 15
