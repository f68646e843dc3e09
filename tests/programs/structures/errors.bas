REM Misuse of structures: each error names what is missing or wrong, and none is internal
DIM s{a%, b$, e%(3), f{x}}, t{q}, p{(2) x%}
FOR case%=1 TO 17 : PROCtry(case%) : NEXT
END
DEF PROCtry(n%)
ON ERROR LOCAL PRINT STR$(n%);": ";REPORT$;" (";STR$(ERR);")" : ENDPROC
CASE n% OF
WHEN 1 : PRINT s.zz
WHEN 2 : s.nothing$ = "x"
WHEN 3 : PRINT nowhere.x
WHEN 4 : nowhere.x = 1
WHEN 5 : DIM s{c}
WHEN 6 : t{} = s{}
WHEN 7 : s{} = 42
WHEN 8 : PRINT s.e%(4)
WHEN 9 : PRINT p{(3)}.x%
WHEN 10 : PRINT s.f.y
WHEN 11 : PRINT s.a%.x
WHEN 12 : PRINT DIM(nowhere{})
WHEN 13 : DIM u{} = 7
WHEN 14 : PROCtakes(5)
WHEN 15 : s{} += 1
WHEN 16 : PRINT s.e%(1, 2)
WHEN 17 : p{} = s{}
ENDCASE
ENDPROC
DEF PROCtakes(a{}) : ENDPROC
REM expect: 1: Cannot find member 'zz' in structure 's{}' (26)
REM expect: 2: Cannot find member 'nothing$' in structure 's{}' (26)
REM expect: 3: Cannot find structure 'nowhere{}' (26)
REM expect: 4: Cannot find structure 'nowhere{}' (26)
REM expect: 5: Structure 's{}' has already been created (10)
REM expect: 6: Type mismatch: structures of different layouts (6)
REM expect: 7: Type mismatch: structure wanted (6)
REM expect: 8: Array index value of 4 is out of range in reference to 'e%)' (15)
REM expect: 9: Array index value of 3 is out of range in reference to 'p{()' (15)
REM expect: 10: Cannot find member 'y' in structure 's{}' (26)
REM expect: 11: Type mismatch: structure wanted (6)
REM expect: 12: Cannot find structure 'nowhere{}' (26)
REM expect: 13: Type mismatch: structure wanted (6)
REM expect: 14: Type mismatch: structure wanted (6)
REM expect: 15: Arithmetic operations cannot be performed on these operands (0)
REM expect: 16: Number of array indexes in reference to 'e%)' is wrong (15)
REM expect: 17: Type mismatch: structure wanted (6)
