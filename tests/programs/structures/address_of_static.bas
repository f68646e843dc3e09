REM The static integer variables @% and A%..Z% have addresses of their own (8 bytes apart): ^ gives
REM them, and indirection through them reads and writes the variables, within their block only (as
REM in the workspace, an access ends before the block's last byte: |^Z% does not fit).
A% = 12345 : P% = ^A%
PRINT ;!P%; " "; ^B% - ^A%; " "; ^A% - ^@% :REM expect: 12345 8 8
!P% = -7 : PRINT ;A% :REM expect: -7
?P% = 65 : PRINT ;A% AND &FF :REM expect: 65
Z% = &41424344 : PRINT ;~!^Z%; " "; ~?(^Z% + 3) :REM expect: 41424344 41
|^C% = 1.5 : PRINT ;|^C%; " "; C% = !^C% :REM expect: 1.5 -1
@% = &90A : PRINT ;~!^@% :REM expect: 90A
$^Y% = "AB" : PRINT ;~Y% AND &FFFFFF; " "; $^Y% :REM expect: D4241 AB
D% = &434241 : PRINT $$^D% :REM expect: ABC
$^Z% = STRING$(7, "x") : PRINT $^Z% :REM expect: xxxxxxx
FOR n% = 1 TO 5 : PROCtry(n%) : NEXT
REM expect: 1: Address is out of range
REM expect: 2: Address is out of range
REM expect: 3: Address is out of range
REM expect: 4: Address is out of range
REM expect: 5: Address is out of range
END
DEF PROCtry(n%)
ON ERROR LOCAL PRINT ;n%; ": "; REPORT$ : ENDPROC
CASE n% OF
WHEN 1: $^Z% = STRING$(8, "x")
WHEN 2: !(^Z% + 8) = 1
WHEN 3: PRINT !(^Z% + 5)
WHEN 4: PRINT |^Z%
WHEN 5: PRINT !(^@% - 4)
ENDCASE
PRINT ;n%; ": no error"
ENDPROC
