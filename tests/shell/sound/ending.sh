# The notes still queued when a program ends play out before Tolvan exits; Escape (the interrupt
# signal) cuts them short, and stops a SOUND waiting for a place. Escape empties the queues even
# when ON ERROR takes it. The TOLVAN_AUDIO file is whole however the run ends.
check="python3 $TOLVAN_SOURCE/tests/tools/wav_check.py"
# Five notes of a second each: the program ends at once and Tolvan plays them out.
printf '10 FOR I%%=1 TO 5:SOUND 1,-15,53+I%%,20:NEXT\n' > five.bas
start=$(date +%s%N)
TOLVAN_AUDIO=five.wav tolvan -quit five.bas; echo "status $?"
echo "waited $(( ($(date +%s%N) - start) / 1000000 >= 4900 ))"
$check five.wav "length 5" "tone 4.5 281.2"
#> status 0
#> waited 1
#> ok
# Escape while the notes play out: Tolvan exits with the program's status and the file ends there.
TOLVAN_AUDIO=cut.wav tolvan -quit five.bas & pid=$!
sleep 1; kill -INT $pid; wait $pid; echo "status $?"
$check cut.wav "shorter 4" "tone 0.2 265.4"
#> status 0
#> ok
# Escape while a SOUND waits for a place in its queue.
printf '10 FOR I%%=1 TO 20:SOUND 1,-15,53,20:NEXT\n' > long.bas
TOLVAN_AUDIO=long.wav tolvan -quit long.bas 2>&1 & pid=$!
sleep 1; kill -INT $pid; wait $pid; echo "status $?"
$check long.wav "shorter 4"
#> Escape at line 10
#> status 1
#> ok
# Escape taken by ON ERROR: the queue is empty afterwards.
printf '10 ON ERROR PRINT ;ADVAL(-6):END\n20 FOR I%%=1 TO 20:SOUND 1,-15,53,20:NEXT\n' > trapped.bas
TOLVAN_AUDIO=trapped.wav tolvan -quit trapped.bas & pid=$!
sleep 1; kill -INT $pid; wait $pid; echo "status $?"
$check trapped.wav "shorter 4"
#> 4
#> status 0
#> ok
# Killed outright: what was played so far is still a proper file.
TOLVAN_AUDIO=killed.wav tolvan -quit long.bas & pid=$!
sleep 1; kill -TERM $pid; wait $pid; echo "status $?"
$check killed.wav "shorter 4" "tone 0.2 261.63"
#> status 143
#> ok
# A program that plays nothing leaves an empty file.
printf '10 PRINT "quiet"\n' > quiet.bas
TOLVAN_AUDIO=quiet.wav tolvan -quit quiet.bas
$check quiet.wav "length 0"
#> quiet
#> ok
# What the program printed is seen when it ends, not when its music does.
printf '10 FOR I%%=1 TO 4:SOUND 1,-15,53,20:NEXT:PRINT "printed"\n' > printed.bas
start=$(date +%s%N)
tolvan -quit printed.bas | { read -r line; echo "$line $(( ($(date +%s%N) - start) / 1000000 < 2000 ))"; cat; }
#> printed 1
