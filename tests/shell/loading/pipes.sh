# A program file that is a pipe, a FIFO or /dev/stdin is read once, whole: its first bytes tell
# its kind and are part of the program.
printf 'PRINT 2+2\n' | "$TOLVAN" -quit /dev/stdin
#>          4
# a numbered program through a pipe, the bare-file form (stays at the prompt, which has no input)
printf '10 PRINT "piped"\n20 PRINT ARGC\n' | "$TOLVAN" /dev/stdin one two
#> piped
#>          2
# a tokenised program through a pipe
python3 "$TOLVAN_SOURCE/tests/tools/mkbbc.py" fixtures/tokenised.txt tok.bbc
cat tok.bbc | "$TOLVAN" -quit /dev/stdin
#> tokenised
#> file runs
# through a FIFO, the writer starting after Tolvan has opened it
mkfifo prog.fifo
printf '10 PRINT "from a fifo"\n' > prog.fifo &
"$TOLVAN" -quit prog.fifo
wait
#> from a fifo
# a tokenised program through a FIFO
cat tok.bbc > prog.fifo &
"$TOLVAN" -quit prog.fifo
wait
#> tokenised
#> file runs
# a library given with -lib through a FIFO
mkfifo lib.fifo
cat fixtures/lib.bas > lib.fifo &
"$TOLVAN" -lib lib.fifo -quit fixtures/main.bas
wait
#>         42
# a program of a single byte (too short to be anything but text)
printf '1' | "$TOLVAN" -quit /dev/stdin; echo "status $?"
#> status 0
# an empty pipe is an empty file; a gzipped program through a pipe is refused
: | "$TOLVAN" -quit /dev/stdin 2>&1; echo "status $?"
#> Basic program file '/dev/stdin' is empty
#> status 1
printf 'PRINT 1\n' | gzip | "$TOLVAN" -quit /dev/stdin 2>&1; echo "status $?"
#> This build of the interpreter does not support gzipped programs
#> status 1
# a directory cannot be read as a program
mkdir adir
"$TOLVAN" -quit adir 2>&1; echo "status $?"
#> Could not read file 'adir'
#> status 1
# a file that never ends is given up once it is larger than any program could be
"$TOLVAN" -quit /dev/zero 2>&1; echo "status $?"
#> The interpreter has run out of memory
#> status 1
