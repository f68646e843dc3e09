REM Formatted output of two million numbers: PRINT with @% set for two decimals in a field of
REM twelve, and STR$ of integers joined into lines.
PROCmain
END

DEF PROCmain
LOCAL i%, line$
@% = &2020C
FOR i% = 1 TO 1000000
  PRINT i% / 7
NEXT
@% = &90A
FOR i% = 1 TO 1000000 STEP 10
  line$ = STR$(i%) + "," + STR$(i% + 1) + "," + STR$(i% + 2) + "," + STR$(i% + 3) + "," + STR$(i% + 4)
  line$ += "," + STR$(i% + 5) + "," + STR$(i% + 6) + "," + STR$(i% + 7) + "," + STR$(i% + 8) + "," + STR$(i% + 9)
  PRINT line$
NEXT
ENDPROC
