REM expect: [Line 4] Warning: number of '(' in line exceeds the number of ')'
REM A faulty line in a file without line numbers keeps its error for when it runs
PRINT "before"
PRINT (1
PRINT "not reached"
REM expect: before
REM expect error: ')' missing at line 4
