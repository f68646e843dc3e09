REM EXIT FOR, EXIT FOR v, EXIT REPEAT and EXIT WHILE
REM EXIT FOR leaves the innermost loop; its variable keeps the value it had
FOR I% = 1 TO 10
  IF I% = 4 THEN EXIT FOR
NEXT
PRINT "left at "; I%                                   :REM expect: left at 4
REM EXIT FOR v leaves the loops out to the FOR of v
FOR I% = 1 TO 3
  FOR J% = 1 TO 3
    IF J% = 2 EXIT FOR I%
    PRINT ;I%;J%;" ";                                  :REM expect: 11 after 1 2
  NEXT J%
NEXT I%
PRINT "after "; I%; " "; J%
REM a NEXT of two loops: the one after the loop left goes on stepping
FOR A% = 1 TO 3 : FOR B% = 1 TO 5
  IF B% = 2 THEN EXIT FOR
  PRINT ;A%;B%;" ";
NEXT B%, A%
PRINT "list"                                           :REM expect: 11 21 31 list
REM EXIT REPEAT goes on after the UNTIL, whose condition is not evaluated
N% = 0
REPEAT
  N% += 1
  IF N% = 5 THEN EXIT REPEAT
UNTIL FNnever
PRINT "repeat left at "; N%; " after "; tests%; " tests" :REM expect: repeat left at 5 after 4 tests
REM EXIT WHILE goes on after the ENDWHILE
W% = 0
WHILE TRUE
  W% += 1
  IF W% > 2 THEN EXIT WHILE
ENDWHILE
PRINT "while left at "; W%                             :REM expect: while left at 3
REM the scans for NEXT, UNTIL and ENDWHILE skip the loop word of an EXIT, and nested loops
FOR K% = 1 TO 9
  IF K% = 7 THEN EXIT FOR
  IF K% = 99 THEN EXIT FOR
  FOR L% = 1 TO 2 : NEXT
NEXT K%
PRINT "K% = "; K%                                      :REM expect: K% = 7
REPEAT
  IF TRUE THEN EXIT REPEAT
  IF FALSE THEN EXIT REPEAT
  REPEAT : UNTIL TRUE
UNTIL FALSE
PRINT "repeat scan"                                    :REM expect: repeat scan
WHILE FALSE
  EXIT WHILE
ENDWHILE
PRINT "while scan"                                     :REM expect: while scan
WHILE TRUE : WHILE FALSE : ENDWHILE : EXIT WHILE : ENDWHILE : PRINT "one line"   :REM expect: one line
REM a loop of another kind inside the one left is left too
FOR I% = 1 TO 3
  REPEAT
    WHILE TRUE
      EXIT FOR
    ENDWHILE
  UNTIL TRUE
NEXT
PRINT "I% = "; I%                                      :REM expect: I% = 1
REM EXIT inside a PROC leaves its own loops; LOCALs are put back at ENDPROC
V = 1 : PROCinner : PRINT "V = "; V                    :REM expect: inner 2 V = 1
REM the stack is left as the loops' ends leave it: many exits do not fill it
FOR T% = 1 TO 200000
  REPEAT : EXIT REPEAT : UNTIL FALSE
  WHILE TRUE : EXIT WHILE : ENDWHILE
  FOR U% = 1 TO 2 : EXIT FOR : NEXT
NEXT
PRINT "T% = "; T%                                      :REM expect: T% = 200001
REM EXIT stays a variable name
EXIT = 3 : EXIT += 1 : EXIT% = 2 : EXIT$ = "x" : DIM EXIT(2) : EXIT(1) = 5
PRINT ;EXIT;" ";EXIT%;" ";EXIT$;" ";EXIT(1)           :REM expect: 4 2 x 5
FOR I% = 1 TO 2 : EXIT FOR : NEXT : PRINT ;EXIT        :REM expect: 4
EXIT FOR
REM expect error: Not in a 'FOR' loop at line 75
END
DEF FNnever
tests% += 1
= FALSE
DEF PROCinner
LOCAL V
FOR V = 1 TO 5
  IF V = 2 THEN EXIT FOR
NEXT
PRINT "inner "; V; " ";
ENDPROC
