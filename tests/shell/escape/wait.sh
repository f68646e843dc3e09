# The interrupt key (SIGINT) during WAIT ends the wait and raises "Escape" at the WAIT itself,
# which ON ERROR traps as usual. The signal is sent once the program shows it is waiting.
printf 'ON ERROR PRINT REPORT$;" at line ";ERL:END\nPRINT "waiting"\nWAIT 3000\nPRINT "not stopped"\n' > wait.bas
tolvan -quit wait.bas > out.txt &
pid=$!
for i in $(seq 100); do grep -q waiting out.txt && break; sleep 0.1; done
kill -INT $pid
wait $pid; echo "status $?"
cat out.txt
#> status 0
#> waiting
#> Escape at line 3
