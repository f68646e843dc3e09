REM a line ending in \ goes on in the next lines that start with \ (after blanks); before, the first line was a syntax error when it ran, as the last case here still is
total = 1 + \
        \ 2 + \   REM a REM may follow the \
        \ 3
PRINT "total "; total                                  :REM expect: total 6
PRINT "a", \
  \ "b"; \
  \ "c"                                                :REM expect: a         bc
REM the numbers of the lines after them still count every line of the file
ON ERROR PRINT "error at line "; ERL : GOTO 12
X = 1 / 0
ON ERROR OFF                                           :REM expect: error at line 11
REM a \ inside a string, a REM or DATA text ends no line that goes on
PRINT "c:\"; "d\"                                      :REM expect: c:\d\
REM ends with \
DATA x\
READ d$ : PRINT d$                                     :REM expect: x\
REM a line ending in \ without a \ line after it is kept as it is: an error when it runs
PRINT "no continuation"; \
PRINT "after"
REM expect error: no continuationSyntax error at line 19
