# The system variables @dir$, @tmp$, @usr$, @cmd$ and @lib$, and INSTALL of a library that is
# not there naming the file it looked for. (Before, "@dir$" and the others were syntax errors.)
mkdir -p progs/deep home tmpd libs
cat > progs/deep/where.bas <<'BAS'
PRINT @dir$
PRINT @tmp$
PRINT @usr$
PRINT "["; @cmd$; "]"
PRINT @lib$
PRINT LEN(@cmd$)
BAS
HERE=$(pwd -P)
HOME="$HERE/home" TMPDIR="$HERE/tmpd" TOLVAN_LIB="$HERE/libs" tolvan -quit progs/deep/where.bas one "two words" 3 | sed "s|$HERE|HERE|g"
#> HERE/progs/deep/
#> HERE/tmpd/
#> HERE/home/
#> [one two words 3]
#> HERE/libs/
#>         15
# without TMPDIR: /tmp; a folder that already ends in "/" gets no second one
env -u TMPDIR HOME="$HERE/home/" tolvan -quit progs/deep/where.bas | sed -n '2,4p' | sed "s|$HERE|HERE|g"
#> /tmp/
#> HERE/home/
#> []
# the installed layout: share/tolvan/lib beside the interpreter's bin folder
mkdir -p inst/bin && cp "$TOLVAN" inst/bin/tolvan
printf 'PRINT @lib$\n' > lib.bas
env -u TOLVAN_LIB inst/bin/tolvan -quit lib.bas | sed "s|$HERE|HERE|g"
#> HERE/inst/share/tolvan/lib/
# a library missing from @lib$ is reported with the name that was looked for
printf 'INSTALL @lib$ + "nosuchlib"\n' > install.bas
TOLVAN_LIB="$HERE/libs" tolvan -quit install.bas 2>&1 | sed "s|$HERE|HERE|g"
#> Cannot find library 'HERE/libs/nosuchlib' at line 1
# one that is there is found
printf 'DEF FNtwice(x) = 2 * x\n' > libs/maths.bas
printf 'INSTALL @lib$ + "maths.bas" : PRINT FNtwice(21)\n' > install.bas
TOLVAN_LIB="$HERE/libs" tolvan -quit install.bas
#>         42
# the names are stored as typed, and are not variables: other @ names stay errors
printf 'PRINT @foo$\n' > bad.bas
tolvan -quit bad.bas 2>&1
#> Syntax error at line 1
printf '10 A$ = @dir$ + "x"\nLIST\n' | tolvan | grep A
#>    10A$ = @dir$ + "x"
