# SIGTERM and SIGHUP end Tolvan through its orderly exit, with status 128 + the signal: what the
# program wrote with BPUT#, PRINT# and PRINT to a redirected standard output (all of it still in
# buffers when the signal comes) reaches the files, and the files are closed. Each signal is sent
# while the program is busy in a loop, sleeping in WAIT, and blocked reading the keyboard (GET
# and INPUT on a FIFO that never sends anything).
write_program() {
    cat > "$1" <<BAS
F%=OPENOUT "data.bin"
FOR I%=1 TO 3000 : BPUT#F%,65+I% MOD 26 : NEXT
G%=OPENOUT "lines.txt"
FOR I%=1 TO 300 : PRINT#G%,"line "+STR\$I% : NEXT
FOR I%=1 TO 2000 : PRINT "out ";I% : NEXT
R%=OPENOUT "ready" : CLOSE#R%
$2
BAS
}
# the files as a program that ends normally leaves them
mkdir whole && (cd whole && write_program prog.bas "" && "$TOLVAN" -quit prog.bas > out.txt)
run_case() {
    local signal=$1 wait=$2 dir=case$RANDOM
    mkdir "$dir" && cd "$dir"
    write_program prog.bas "$wait"
    mkfifo keys
    sleep 30 > keys &   # the writer that never writes
    local writer=$!
    "$TOLVAN" -quit prog.bas < keys > out.txt 2> err.txt &
    local pid=$!
    for i in $(seq 300); do [ -e ready ] && break; sleep 0.05; done
    sleep 0.2
    kill -"$signal" "$pid"
    wait "$pid"
    local status=$?
    kill "$writer" 2>/dev/null; wait "$writer" 2>/dev/null
    local same=yes
    for f in data.bin lines.txt out.txt; do cmp -s "$f" "../whole/$f" || same="no ($f)"; done
    echo "$signal $wait: status $status, files whole: $same, stderr: $(wc -c < err.txt)"
    cd ..
}
run_case TERM "REPEAT : UNTIL FALSE"
run_case HUP "REPEAT : UNTIL FALSE"
run_case TERM "WAIT 100000"
run_case HUP "A%=GET"
run_case TERM 'INPUT LINE "" A$'
run_case TERM "ON ERROR X=1/0
X=1/0"
#> TERM REPEAT : UNTIL FALSE: status 143, files whole: yes, stderr: 0
#> HUP REPEAT : UNTIL FALSE: status 129, files whole: yes, stderr: 0
#> TERM WAIT 100000: status 143, files whole: yes, stderr: 0
#> HUP A%=GET: status 129, files whole: yes, stderr: 0
#> TERM INPUT LINE "" A$: status 143, files whole: yes, stderr: 0
#> TERM ON ERROR X=1/0
#> X=1/0: status 143, files whole: yes, stderr: 0
# An ON ERROR handler cannot catch the signal (the last case goes round its handler for ever,
# raising an error each time). At the prompt the signal ends Tolvan in the same way.
mkfifo prompt
sleep 30 > prompt &
writer=$!
"$TOLVAN" < prompt > prompt_out.txt &
pid=$!
sleep 0.5
kill -TERM "$pid"; wait "$pid"; echo "prompt: status $?"
kill "$writer" 2>/dev/null; wait "$writer" 2>/dev/null
#> prompt: status 143
# The screenshot of a headless display is written on the way out.
printf 'MODE 1 : CIRCLE FILL 640,512,200\nR%%=OPENOUT "ready2" : CLOSE#R%%\nREPEAT : UNTIL FALSE\n' > draw.bas
TOLVAN_DISPLAY=headless TOLVAN_SCREENSHOT=shot.png "$TOLVAN" -quit draw.bas < /dev/null &
pid=$!
for i in $(seq 300); do [ -e ready2 ] && break; sleep 0.05; done
kill -HUP "$pid"; wait "$pid"; echo "screenshot: status $?, $(head -c 4 shot.png | tail -c 3)"
#> screenshot: status 129, PNG
