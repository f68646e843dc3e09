# SAVE writes a new file beside the old one and puts it in place only when all of it has been
# written: when the disk fills (here a file size limit, with SIGXFSZ ignored so that the write
# fails with EFBIG as on a full disk) the error is reported and the old program is untouched,
# with no new file left beside it. A SAVE that succeeds replaces the file, keeping its mode.
printf '10 REM the old program\n' > prog.bas
chmod 640 prog.bas
{
    for i in $(seq 10 10 1000); do echo "$i REM a line long enough to fill a few kilobytes of text"; done
    echo 'SAVE "prog.bas"'
} > typed.txt
( trap '' XFSZ; ulimit -f 2; tolvan < typed.txt 2>&1 | tail -n 1 )
cat prog.bas
ls prog.bas*
#> Could not finish writing to file 'prog.bas'
#> 10 REM the old program
#> prog.bas
printf '10 PRINT "new"\nSAVE "prog.bas"\n' | tolvan >/dev/null
cat prog.bas
stat -c %a prog.bas
ls prog.bas*
#>    10PRINT "new"
#> 640
#> prog.bas
# a link stays a link, the file it names gets the program
ln -s prog.bas link.bas
printf '10 PRINT "through the link"\nSAVE "link.bas"\n' | tolvan >/dev/null
readlink link.bas
cat prog.bas
#> prog.bas
#>    10PRINT "through the link"
# SAVE to a device writes to it
printf '10 PRINT "to the device"\nSAVE "/dev/stdout"\n' | tolvan | tail -n 1
#>    10PRINT "to the device"
