REM the words of the new forms stay usable as names wherever they were names before
FOR EXIT = 1 TO 5 : IF EXIT = 3 THEN EXIT FOR EXIT
NEXT EXIT : PRINT ;EXIT                                :REM expect: 3
PROClocal : PRINT ;EXIT;" ";PRIVATE                    :REM expect: 3 0
PRIVATE += 2 : PRIVATE *= 5 : PRINT ;PRIVATE           :REM expect: 10
DIM PRIVATE(2) : PRIVATE(1) = 4 : PRIVATE(1) DIV= 3 : PRINT ;PRIVATE(1) :REM expect: 1
dir$ = "mine" : cmd$ = "own" : PRINT dir$; " "; cmd$; " "; LEN(@cmd$)   :REM expect: mine own 0
EXITED = 1 : PRIVATELY = 2 : PRINT ;EXITED + PRIVATELY :REM expect: 3
REM a statement that only looks like EXIT or PRIVATE is an assignment, as it always was
EXIT = 7 : PRINT ;EXIT                                 :REM expect: 7
PRIVATE = EXIT : PRINT ;PRIVATE                        :REM expect: 7
END
DEF PROClocal
LOCAL EXIT, PRIVATE
EXIT = 99 : PRIVATE = 1
ENDPROC
