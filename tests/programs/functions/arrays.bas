REM SUM, SUM LEN, MOD and DIM( over whole arrays
DIM A$(1),N%(3),F(2),M(3,5)
A$(0)="ab":A$(1)="c"
PRINT SUM A$()                 :REM expect: abc
PRINT STR$(SUM LEN A$())       :REM expect: 3
N%()=1,2,3,4
PRINT STR$(SUM N%())           :REM expect: 10
PRINT STR$(SUM(N%()))          :REM expect: 10
F()=3,4,0
PRINT STR$(MOD F())            :REM expect: 5
PRINT STR$(DIM(M()))           :REM expect: 2
PRINT STR$(DIM(M(),1))         :REM expect: 3
PRINT STR$(DIM(M(),2))         :REM expect: 5
PRINT DIM(M(),3)
REM expect error: The dimension number in call to 'DIM()' is out of range at line 14
