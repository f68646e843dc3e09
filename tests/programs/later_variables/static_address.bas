REM @% and A%..Z% live outside the workspace, where indirection cannot reach: asking for the
REM address of one is the error itself, whatever would use it; other integers' addresses work
A% = 5 : x% = 7 : PRINT ;!^x% :REM expect: 7
FOR n% = 1 TO 4 : PROCtry(n%) : NEXT
REM expect: 1: Address is out of range
REM expect: 2: Address is out of range
REM expect: 3: Address is out of range
REM expect: 4: Address is out of range
PRINT ;A%; " "; Z% :REM expect: 5 0
END
DEF PROCtry(n%)
ON ERROR LOCAL PRINT ;n%; ": "; REPORT$ : ENDPROC
CASE n% OF
WHEN 1: P% = ^A%
WHEN 2: PRINT ^@%
WHEN 3: !^Z% = 1
WHEN 4: P% = ^x% - ^A%
ENDCASE
PRINT ;n%; ": no error"
ENDPROC
