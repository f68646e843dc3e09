# *FX 15 (and *FX 21,0) empties the keyboard buffer: keys typed at the terminal while a program is
# busy are dropped; *FX 21 with another buffer leaves them for INKEY. Typed in a pseudo-terminal.
cp fixtures/pty_run.py .
for fx in "15" "21,0" "21,1"; do
    printf 'PRINT "busy":T%%=TIME:REPEAT:UNTIL TIME>T%%+150\n*FX %s\nPRINT "after %s: ";INKEY(0);" ";INKEY(0)\n' "$fx" "$fx" > flush.bas
    TERM=dumb python3 pty_run.py --keys 'ab' -- "$TOLVAN" -quit flush.bas | tr -d '\r' | grep -a "^after"
done
#> after 15: -1 -1
#> after 21,0: -1 -1
#> after 21,1: 97 98
