REM A file without line numbers whose line has an error raises it when that line runs; it used
REM to end the program there in silence.
REM expect: [Line 5] Warning: number of '(' in line exceeds the number of ')'
PRINT "before"
X=(1
PRINT "never"
REM expect: before
REM expect error: ')' missing at line 5
