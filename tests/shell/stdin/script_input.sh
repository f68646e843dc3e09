# Standard input that is not a terminal belongs to the program: a program given on the command
# line ends Tolvan when it ends (as -quit does), so the lines it leaves are never run as commands,
# star commands least of all. -load, and no program at all, keep the prompt.
printf '10 INPUT A$\n20 PRINT "got ";A$\n' > one.bas
printf 'data\n*echo pwned\nPRINT "typed"\n' | tolvan one.bas; echo "status $?"
#> ?got data
#> status 0
printf 'data\n*echo pwned\n' | tolvan -chain one.bas; echo "status $?"
#> ?got data
#> status 0
printf 'RUN\ndata\nPRINT "typed"\n' | tolvan -load one.bas | tail -n 2
#> ?got data
#> typed
printf 'PRINT "typed"\n' | tolvan | tail -n 1
#> typed
# An error ends it with status 1, the report on the standard error stream.
printf '10 PRINT "start"\n20 X=1/0\n' > fails.bas
printf 'PRINT "typed"\n' | tolvan fails.bas 2>&1; echo "status $?"
#> start
#> Division by zero at line 20
#> status 1
# "-" as the program file is the program read from standard input, to its end (then the input
# has ended); "--" names a program whose name starts with "-", after -quit as well.
printf 'PRINT "from ";ARGV$(0);" ";ARGC;" ";ARGV$(1)\nINPUT A$\n' | tolvan -quit - one 2>&1; echo "status $?"
#> from - 1 one
#> ?Have reached end of input at line 2
#> status 1
printf 'PRINT "bare dash"\n' | tolvan -; echo "status $?"
#> bare dash
#> status 0
printf 'PRINT "named ";ARGV$(0)\n' > ./-name.bas
tolvan -quit -- -name.bas; echo "status $?"
#> named -name.bas
#> status 0
tolvan -- -name.bas < /dev/null; echo "status $?"
#> named -name.bas
#> status 0
