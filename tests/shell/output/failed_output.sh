# When standard output can no longer be written, Tolvan leaves through its orderly exit: the file
# the program has open is flushed and closed, the status is 1, and the standard error stream has
# one line, except for a closed pipe (the reader has simply had enough).
printf 'F%%=OPENOUT "data.txt"\nPRINT#F%%,"kept"\nFOR I%%=1 TO 100000:PRINT "line ";I%%:NEXT\nCLOSE#F%%\n' > prog.bas
tolvan -quit prog.bas 2>err.txt | head -n 1; echo "status ${PIPESTATUS[0]}"
wc -c < data.txt
wc -c < err.txt
#> line 1
#> status 1
#> 6
#> 0
rm data.txt
tolvan -quit prog.bas >/dev/full 2>err.txt; echo "status $?"
wc -c < data.txt
cat err.txt
#> status 1
#> 6
#> tolvan: cannot write to the standard output: No space left on device
