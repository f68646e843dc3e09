# SAVE never loses the old program: onto a file made read-only it fails; where no new file can
# be made beside the target it fails and leaves the target as it was (no rewriting in place);
# beyond the file-size limit the write fails (the signal is ignored by Tolvan itself) and Tolvan
# carries on; and a SAVE cut short by SIGTERM, SIGHUP or SIGINT leaves no new file behind.
{
    for i in $(seq 10 10 20000); do echo "$i REM a line long enough to fill a few kilobytes of text"; done
} > long.txt
printf '10 REM the old program\n' > prog.bas
# read-only (the mode bits decide, for root too)
cp prog.bas ro.bas
chmod 444 ro.bas
printf '10 PRINT "new"\nSAVE "ro.bas"\nPRINT "still here"\n' | "$TOLVAN" 2>&1 | tail -n +5
cat ro.bas
stat -c %a ro.bas
ls ro.bas*
#> Could not create file 'ro.bas'
#> still here
#> 10 REM the old program
#> 444
#> ro.bas
# a folder where no new file can be made, the target in it writable: as a user without root's
# rights, in a folder of /tmp that user can enter but not write
dir=$(mktemp -d /tmp/tolvan-save-XXXXXX)
mkdir "$dir/locked"
cp prog.bas "$dir/locked/prog.bas"
chmod 666 "$dir/locked/prog.bas"
chmod 555 "$dir/locked"
chmod 755 "$dir"
printf '10 PRINT "new"\nSAVE "%s"\n' "$dir/locked/prog.bas" |
    setpriv --reuid=65534 --regid=65534 --clear-groups "$TOLVAN" 2>&1 | tail -n +5 | sed "s|$dir|DIR|"
cat "$dir/locked/prog.bas"
ls "$dir/locked"
chmod 755 "$dir/locked"
rm -rf "$dir"
#> Could not create file 'DIR/locked/prog.bas'
#> 10 REM the old program
#> prog.bas
# the file-size limit, with SIGXFSZ left as the shell has it
{ cat long.txt; echo 'SAVE "prog.bas"'; echo 'PRINT "carried on"'; } > typed.txt
( ulimit -f 2; "$TOLVAN" < typed.txt 2>&1 | tail -n 2 )
cat prog.bas
ls prog.bas*
#> Could not finish writing to file 'prog.bas'
#> carried on
#> 10 REM the old program
#> prog.bas
# a signal on the third write (strace delivers it there: the banner takes one, the listing some 30): the new file goes, the
# old one stays; SIGTERM and SIGHUP end Tolvan (143, 129), SIGINT is an Escape
{ cat long.txt; echo 'SAVE "prog.bas"'; } > typed.txt
for sig in TERM HUP INT; do
    strace -o /dev/null -e trace=write -e inject=write:signal=SIG$sig:when=3 "$TOLVAN" < typed.txt > out.txt 2>&1
    echo "SIG$sig: $? $(tail -n +5 out.txt | tr -d '\r')"
    cat prog.bas
    ls prog.bas*
done
#> SIGTERM: 143 
#> 10 REM the old program
#> prog.bas
#> SIGHUP: 129 
#> 10 REM the old program
#> prog.bas
#> SIGINT: 0 Escape
#> 10 REM the old program
#> prog.bas
