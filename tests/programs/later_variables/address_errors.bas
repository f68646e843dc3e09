REM ^ never creates a variable, and $$ of a place outside the workspace is an error
DIM b% 8
FOR case% = 1 TO 5 : PROCtry(case%) : NEXT
END
DEF PROCtry(n%)
ON ERROR LOCAL PRINT STR$(n%);": ";REPORT$ : ENDPROC
CASE n% OF
WHEN 1 : PRINT ^nothing
WHEN 2 : PRINT ^nothing%(1)
WHEN 3 : PRINT $$-1
WHEN 4 : $$(HIMEM + 4096) = "x"
WHEN 5 : PRINT ^2
ENDCASE
ENDPROC
REM expect: 1: Cannot find variable 'nothing'
REM expect: 2: Cannot find array 'nothing%)'
REM expect: 3: Address is out of range
REM expect: 4: Address is out of range
REM expect: 5: Syntax error
