REM ^ gives the address of a variable's value, a string's descriptor, an array's record, an
REM element, a member or a structure's record; $$ reads and writes zero-terminated strings
x% = 12345 : y = 2.5 : s$ = "text" : n& = 7
PRINT ;!^x%; " "; |^y; " "; ?^n& :REM expect: 12345 2.5 7
!^x% = 99 : |^y = -1 : ?^n& = 300 : PRINT ;x%; " "; y; " "; n& :REM expect: 99 -1 44
PRINT ;!^s$; " "; CHR$(?!(^s$ + 4)) :REM expect: 4 t
DIM a%(3) : a%(2) = 77 : PRINT ;!^a%(2); " "; ^a%(3) - ^a%(2) :REM expect: 77 4
PRINT ;!(!^a%() + 4) :REM expect: 4
DIM b% 40
$$b% = "zero" : PRINT $$b%; " "; ;b%?4; " "; LEN($$b%) :REM expect: zero 0 4
$$b% += " ended" : PRINT $$b% :REM expect: zero ended
b%?2 = 0 : PRINT $$b% :REM expect: ze
$b% = "cr" : b%?2 = 0 : PRINT $$b%; "|" :REM expect: cr|
PRINT 2 ^ 3, ^x% = ^x% :REM expect:          8        -1
REM the static variables lie outside the workspace: their address cannot be used by indirection
ON ERROR PRINT REPORT$ : END
A% = 5 : PRINT !^A% :REM expect: Address is out of range
