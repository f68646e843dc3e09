# The examples of the README and of the manual page, run as they are written there: each command
# is checked to stand in the document (so that the two cannot drift apart), and the scripts and
# the prompt session are taken from the documents' own text.
export LC_ALL=C.UTF-8 MANWIDTH=200
readme="$TOLVAN_SOURCE/README.md"
man -l "$TOLVAN_SOURCE/doc/tolvan.1" 2>/dev/null | sed 's/^ *//' > manpage.txt
has() {   # has FILE TEXT: says so when TEXT is not in FILE
    grep -qF -- "$2" "$1" || echo "not in $(basename "$1"): $2"
}
# the script of both documents: a "#!" line and what follows it in the same block
has "$readme" '#!/usr/bin/env -S tolvan -quit'
sed -n '/^    #!\/usr\/bin\/env -S tolvan -quit/,/^$/p' "$readme" | sed 's/^    //' | sed '/^$/d' > hello.bas
chmod +x hello.bas
has "$readme" './hello.bas world -v'
./hello.bas world -v; echo "status $?"
#> Hello, world
#> status 0
has manpage.txt './hello.bas -v -size 10'
printf 'PRINT ARGC\n' >> hello.bas
./hello.bas -v -size 10
#> Hello, -v
#>          3
# the manual page's script that counts its arguments, with none and with two
sed -n '/^#!\/usr\/bin\/env -S tolvan -quit$/,/^QUIT ARGC$/p' manpage.txt | tail -n 4 > count.bas
chmod +x count.bas
head -n 1 count.bas
#> #!/usr/bin/env -S tolvan -quit
./count.bas; echo "status $?"
#> arguments: 0
#> status 0
./count.bas one two; echo "status $?"
#> arguments: 2
#> one
#> two
#> status 2
# the command lines of the README and of the manual page
printf 'PRINT "args ";ARGC;" ";ARGV$(0)\n' > prog.bas
for line in 'tolvan prog.bas one two' 'tolvan -quit prog.bas one two'; do
    has "$readme" "$line"
    $line </dev/null
done
#> args 2 prog.bas
#> args 2 prog.bas
has "$readme" 'tolvan -load prog.bas'
printf 'RUN\n' | tolvan -load prog.bas | tail -n 1
#> args 0 prog.bas
cp prog.bas game.bas; cp prog.bas report.bas
has manpage.txt 'tolvan game.bas'
tolvan game.bas </dev/null
#> args 0 game.bas
has manpage.txt 'tolvan -size 1m -quit report.bas input.txt out.txt'
tolvan -size 1m -quit report.bas input.txt out.txt
#> args 2 report.bas
for doc in "$readme" manpage.txt; do
    has "$doc" "printf 'PRINT 2+2\\n' | tolvan -quit /dev/stdin"
done
printf 'PRINT 2+2\n' | tolvan -quit /dev/stdin
printf 'PRINT 2+2\n' | tolvan -
#>          4
#>          4
for doc in "$readme" manpage.txt; do
    has "$doc" "printf 'PRINT 2+2\\n' | tolvan -"
done
# the README's error report, and its clean output with the report on standard error
printf '10 PROCcheck\n20 END\n30 DEF PROCcheck\n40 PRINT 1/0\n50 ENDPROC\n' > prog.bas
has "$readme" 'tolvan -quit prog.bas > out.txt'
tolvan -quit prog.bas > out.txt 2> err.txt; echo "status $?"; wc -c < out.txt
#> status 1
#> 0
sed -n '/^    Division by zero at line 40 in PROCcheck/,/^$/p' "$readme" | sed -e 's/^    //' -e '/^$/d' | diff - err.txt && echo "the report as shown"
#> the report as shown
# the README's filter
sed -n '/^    ON ERROR IF ERR=223/,/^$/p' "$readme" | sed -e 's/^    //' -e '/^$/d' > filter.bas
wc -l < filter.bas
#> 2
printf 'a\nb\nc\n' | tolvan -quit filter.bas
#> lines: 3
# the README's session at the prompt: the lines after ">" typed, the rest what it shows
sed -n '/^    >10 FOR I% = 1 TO 3/,/^$/p' "$readme" | sed -e 's/^    //' -e '/^$/d' > session.txt
grep '^>' session.txt | sed 's/^>//' | tolvan | grep -v 'Tolvan Basic\|bytes free\|^$' > shown.txt
grep -v '^>' session.txt | diff - shown.txt && echo "the session as shown"
#> the session as shown
# the README's drawing with the display in memory and a screenshot
has "$readme" 'TOLVAN_DISPLAY=headless TOLVAN_SCREENSHOT=shot.png tolvan -quit drawing.bas'
printf 'MODE 1 : CIRCLE FILL 640,512,200\n' > drawing.bas
TOLVAN_DISPLAY=headless TOLVAN_SCREENSHOT=shot.png tolvan -quit drawing.bas; head -c 4 shot.png | tail -c 3; echo
#> PNG
