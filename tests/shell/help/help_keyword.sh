# HELP with a word shows that entry of the built-in manual; HELP alone still shows the memory
# and the settings; an unknown word names the nearest entries.
printf 'HELP PRINT\n' | tolvan | sed -n '5,6p'
#> PRINT
#> =====
printf 'help   print\n' | tolvan | sed -n '5p'
#> PRINT
printf 'HELP\n' | tolvan | grep -c 'LISTO options in effect'
#> 1
printf 'HELP PRNT\n' | tolvan | grep -o "There is no entry for 'PRNT' in the manual. The nearest are: PRINT"
#> There is no entry for 'PRNT' in the manual. The nearest are: PRINT
# The rest of the line is the word: nothing after it runs.
printf 'HELP PRINT : PRINT "ran"\n' | tolvan | grep -c '^ran$' || true
#> 0
