# With standard input not a terminal, GET, GET$, INKEY and INKEY$ read its next byte. INKEY(n)
# waits up to n centiseconds for one: a byte that comes within the time is taken, none gives -1
# (and "" for INKEY$), and the end of the input gives -1 at once.
printf 'PRINT GET;" ";GET$;" ";INKEY(0);" [";INKEY$(0);"]";INKEY(0)\n' > keys.bas
printf 'AB\nrest' | tolvan -quit keys.bas
#>         65 B 10 [r]101
# a byte that comes while INKEY(500) waits is taken at once
printf 'T%%=TIME:K%%=INKEY(500):PRINT ;K%%;" ";TIME-T%%<400\n' > late.bas
(sleep 0.5; printf 'x') | tolvan -quit late.bas
#> 120 -1
# a byte that comes after INKEY(10) has given up is left for the GET that follows
printf 'PRINT ;INKEY(10);" ";INKEY$(10)="";" ";GET\n' > early.bas
(sleep 1; printf 'y') | tolvan -quit early.bas
#> -1 -1 121
# at the end of the input INKEY gives up at once, even with a long wait
printf 'T%%=TIME:PRINT ;INKEY(3000);" [";INKEY$(3000);"] ";TIME-T%%<100\n' > ended.bas
tolvan -quit ended.bas < /dev/null
#> -1 [] -1
