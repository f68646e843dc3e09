# The exit status: 0 when a -quit program ends, at QUIT with no number, and at the end of the
# input at the prompt; 1 after an error that nothing trapped; QUIT n leaves with n.
printf 'PRINT "done"\n' > ends.bas
printf 'PRINT "before"\nPRINT 1/0\n' > fails.bas
printf 'ON ERROR PRINT "trapped: "; REPORT$ : QUIT 4\nERROR 99, "bad thing"\n' > trapped.bas
tolvan -quit ends.bas; echo "status $?"
#> done
#> status 0
tolvan -quit fails.bas 2>&1; echo "status $?"
#> before
#> Division by zero at line 2
#> status 1
tolvan -quit trapped.bas; echo "status $?"
#> trapped: bad thing
#> status 4
printf 'QUIT\n' | tolvan -quit /dev/stdin; echo "status $?"
#> status 0
printf 'QUIT 300\n' | tolvan -quit /dev/stdin; echo "status $?"
#> status 44
# at the prompt: the end of the input, QUIT n, and an error (which does not end the session)
printf 'PRINT 1/0\n' | tolvan >/dev/null; echo "status $?"
#> status 0
printf 'QUIT 3\n' | tolvan >/dev/null; echo "status $?"
#> status 3
# a missing program: the message, then status 1 with -quit (the prompt without it)
tolvan -quit none.bas 2>&1; echo "status $?"
#> Cannot find file 'none.bas'
#> status 1
# When the standard output is not a terminal, the report of an error that nothing trapped goes to
# the standard error stream, so that the output holds only the program's data; the output is
# flushed first, so that both in one file keep their order.
tolvan -quit fails.bas 2>err.txt >out.txt; echo "status $?"; cat out.txt; echo "--"; cat err.txt
#> status 1
#> before
#> --
#> Division by zero at line 2
tolvan -quit fails.bas >both.txt 2>&1; cat both.txt
#> before
#> Division by zero at line 2
