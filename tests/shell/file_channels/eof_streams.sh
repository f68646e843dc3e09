# EOF# on a pipe or a FIFO is TRUE exactly when the next read would find no data: a reader
# loops WHILE NOT EOF# ... GET$# or BGET# to the end of what the writer sends, however slowly it
# comes, and a stream that ends at once is at its end from the start.
cat > lines.bas <<'BAS'
F%=OPENIN(ARGV$(1)) : N%=0
WHILE NOT EOF#F% : L$=GET$#F% : N%+=1 : PRINT ;N%;" [";L$;"]" : ENDWHILE
PRINT "end ";EOF#F% : CLOSE#F%
BAS
cat > bytes.bas <<'BAS'
F%=OPENIN(ARGV$(1)) : N%=0 : S%=0
REPEAT : IF NOT EOF#F% THEN S%+=BGET#F% : N%+=1
UNTIL EOF#F%
PRINT ;N%;" bytes, sum ";S% : CLOSE#F%
BAS
printf 'one\ntwo\n\nlast, no line end' | "$TOLVAN" -quit lines.bas /dev/stdin
#> 1 [one]
#> 2 [two]
#> 3 []
#> 4 [last, no line end]
#> end -1
"$TOLVAN" -quit lines.bas /dev/stdin < /dev/null
#> end -1
printf '\0\1\2\377' | "$TOLVAN" -quit bytes.bas /dev/stdin
#> 4 bytes, sum 258
# a FIFO whose writer pauses between its lines
mkfifo slow.fifo
{ printf 'first\n'; sleep 0.3; printf 'second\n'; sleep 0.3; printf 'third\n'; } > slow.fifo &
"$TOLVAN" -quit lines.bas slow.fifo
wait
#> 1 [first]
#> 2 [second]
#> 3 [third]
#> end -1
# a pipe from a program that writes a line at a time
{ for i in 1 2 3; do echo "line $i"; sleep 0.1; done; } | "$TOLVAN" -quit lines.bas /dev/stdin
#> 1 [line 1]
#> 2 [line 2]
#> 3 [line 3]
#> end -1
