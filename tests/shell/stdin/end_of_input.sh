# The end of standard input at INPUT, INPUT LINE or GET is an error of its own, "Have reached end
# of input" with ERR 223 (Escape is 17), so that a filter ends cleanly in ON ERROR; untrapped it
# ends the program like any error, with status 1.
cat > number.bas <<'BAS'
ON ERROR IF ERR=223 THEN PRINT "lines: ";N% : END ELSE PRINT "other: ";REPORT$ : END
REPEAT
  INPUT LINE "" L$
  N%+=1 : PRINT N%;": ";L$
UNTIL FALSE
BAS
printf 'alpha\nbeta\nlast without a line feed' | tolvan -quit number.bas; echo "status $?"
#>          1: alpha
#>          2: beta
#>          3: last without a line feed
#> lines: 3
#> status 0
tolvan -quit number.bas < /dev/null; echo "status $?"
#> lines: 0
#> status 0
printf 'INPUT A\nPRINT A*2\nINPUT B\n' > twice.bas
printf '21\n' | tolvan -quit twice.bas >out.txt 2>err.txt; echo "status $?"; cat out.txt; echo; cat err.txt
#> status 1
#> ?        42
#> ?
#> Have reached end of input at line 3
printf 'A%%=GET\n' > get.bas
tolvan -quit get.bas < /dev/null 2>&1; echo "status $?"
#> Have reached end of input at line 1
#> status 1
