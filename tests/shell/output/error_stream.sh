# The whole report of an untrapped error - the message, the PROC/FN call trace and the note about
# the files it closed - goes to the standard error stream when the standard output is not a
# terminal, so that the output holds only the program's data; the data written before the error
# is flushed first, so both in one file keep their order. Warnings stay with the output.
cat > fails.bas <<'BAS'
F%=OPENOUT "f.txt"
PRINT "data 1"
PROCa
DEF PROCa
PRINT "data 2"
X=1/0
BAS
tolvan -quit fails.bas >out.txt 2>err.txt; echo "status $?"
cat out.txt; echo "-- and on standard error:"; cat err.txt
#> status 1
#> data 1
#> data 2
#> -- and on standard error:
#> Division by zero at line 6 in PROCa
#> PROC/FN call trace:
#>   PROCa was called from line 3
#> Note: one open file has been closed at line 6 in PROCa
tolvan -quit fails.bas 2>&1 >/dev/null | wc -l
#> 4
# at the prompt too
printf 'PRINT "a"\nPRINT 1/0\nPRINT "b"\n' | tolvan 2>err2.txt | tail -n 2; echo "--"; cat err2.txt
#> a
#> b
#> --
#> Division by zero
