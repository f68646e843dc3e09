REM Byte arrays cannot be used whole; missing byte variables and arrays are named
DIM g&(3)
FOR case% = 1 TO 4 : PROCtry(case%) : NEXT
END
DEF PROCtry(n%)
ON ERROR LOCAL PRINT STR$(n%);": ";REPORT$ : ENDPROC
CASE n% OF
WHEN 1 : PRINT nothing&
WHEN 2 : PRINT nothing&(1)
WHEN 3 : PRINT SUM(g&())
WHEN 4 : PRINT g&(4)
ENDCASE
ENDPROC
REM expect: 1: Cannot find variable 'nothing&'
REM expect: 2: Cannot find array 'nothing&)'
REM expect: 3: Type mismatch: array wanted
REM expect: 4: Array index value of 4 is out of range in reference to 'g&()'
