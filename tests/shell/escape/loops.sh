# Every backward jump is a loop that the interrupt key (SIGINT, Escape) can stop: a line number
# after THEN or ELSE, ON ... GOTO, and a program that RUNs or CHAINs itself (each run would clear
# Escape). Each program makes the file "ready" once it is under way; then the signal is sent.
# (timeout passes the signal on to Tolvan, and ends a run that Escape could not stop.)
escape_loop() {
    rm -f ready
    timeout 20 tolvan -quit loop.bas > out.txt &
    pid=$!
    for i in $(seq 200); do [ -e ready ] && break; sleep 0.05; done
    kill -INT $pid
    wait $pid; echo "status $?"
    cat out.txt
}
start='10 IF A%%=0 THEN A%%=1:F%%=OPENOUT "ready":CLOSE#F%%\n20 ON ERROR PRINT REPORT$;" at line ";ERL:END\n'
printf "$start"'30 IF TRUE THEN 30\n' > loop.bas; escape_loop
#> status 0
#> Escape at line 30
printf "$start"'30 IF FALSE THEN 10 ELSE 30\n' > loop.bas; escape_loop
#> status 0
#> Escape at line 30
printf "$start"'30 ON 1 GOTO 30\n' > loop.bas; escape_loop
#> status 0
#> Escape at line 30
# the pending Escape is raised at the RUN or CHAIN, before the new run clears it and ON ERROR
printf "$start"'30 RUN\n' > loop.bas; escape_loop
#> status 0
#> Escape at line 30
printf "$start"'30 CHAIN "loop.bas"\n' > loop.bas; escape_loop
#> status 0
#> Escape at line 30
