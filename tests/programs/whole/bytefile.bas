REM Binary file: bytes written with BPUT#, read back with BGET# and PTR#
F%=OPENOUT("bytes.bin")
FOR I%=0 TO 255 STEP 5: BPUT#F%, I%: NEXT
BPUT#F%, "Hi"
CLOSE#F%
F%=OPENUP("bytes.bin")
PRINT "Size: ";EXT#F%
PTR#F%=10
PRINT "At 10: ";BGET#F%
PTR#F%=EXT#F%-3
A$=""
REPEAT A$+=CHR$(BGET#F%) : UNTIL EOF#F%
PRINT "Tail: ";A$;" (";LEN A$;")"
PTR#F%=0 : BPUT#F%, 99
PTR#F%=0 : PRINT "First now ";BGET#F%;" ptr ";PTR#F%
CLOSE#F%
S%=0
F%=OPENIN("bytes.bin")
WHILE NOT EOF#F% : S%+=BGET#F% : ENDWHILE
CLOSE#F%
PRINT "Sum ";S%
