# The prompt at a terminal (a tmux pane of 60 by 12, a server of its own for each session):
# Ctrl-D on an empty line leaves, and at INPUT is the end of the input; the history is kept in
# $XDG_STATE_HOME/tolvan/history between sessions, walked with Up and searched with Ctrl-R; Tab
# completes keywords and the program's names; characters beyond Latin-1 typed as UTF-8 are kept.
export LC_ALL=C.UTF-8
export XDG_STATE_HOME="$PWD/state"
runs=0
# start ARGS: a session running tolvan ARGS; then keys ... to type (tmux key names, or -l text),
# then screen to see the pane once the session has ended or gone quiet.
start() {
    runs=$((runs + 1))
    sock="$PWD/tmux$runs.sock"
    tmux -S "$sock" -f /dev/null new-session -d -x 60 -y 12 \
        "env LANG=C.UTF-8 '$TOLVAN' $*; echo \"[exit \$?]\"; sleep 600"
    wait_for '^>'
}
wait_for() {
    for i in $(seq 100); do
        tmux -S "$sock" capture-pane -p | grep -q "$1" && return 0
        sleep 0.1
    done
}
keys() { tmux -S "$sock" send-keys "$@"; sleep 0.3; }
screen() {
    wait_for '^\[exit'
    tmux -S "$sock" capture-pane -p | sed -e 's/ *$//' -e '/^$/d' | grep -v 'Tolvan Basic\|bytes free'
    tmux -S "$sock" kill-server || true
}
# Ctrl-D on an empty line leaves with status 0; on a line with text it deletes under the cursor
start
keys -l 'PRINT "ab"'; keys Left Left C-d Enter
keys C-d
screen
#> >PRINT "a"
#> a
#> >
#> [exit 0]
# at INPUT, Ctrl-D is the end of the input: its own error, which ON ERROR traps
printf 'ON ERROR PRINT REPORT$;" ";ERR : END\nINPUT "name";A$\n' > ask.bas
start -quit ask.bas
wait_for 'name'
keys C-d
screen
#> name?
#> Have reached end of input 223
#> [exit 0]
# a session's lines are there in the next one: Up walks them, Ctrl-R finds one by a part of it
rm -rf state
start
keys -l 'PRINT "first"'; keys Enter; keys -l 'X%=6*7'; keys Enter; keys -l 'PRINT "third"'; keys Enter
keys C-d
screen >/dev/null
cat state/tolvan/history
#> PRINT "first"
#> X%=6*7
#> PRINT "third"
start
keys Up Up Enter
keys C-r; keys -l 'fir'; keys Enter
keys C-d
screen
#> >X%=6*7
#> >PRINT "first"
#> first
#> >
#> [exit 0]
# Tab completes a keyword, and the program's PROC, FN and variable names, as far as they agree
start
keys -l '10 total%=FNsum(2):END'; keys Enter
keys -l '20 DEF PROCgreeting(name$):PRINT "hi ";name$:ENDPROC'; keys Enter
keys -l '30 DEF FNsum(n%)=n%*2'; keys Enter
keys -l 'PROCgr'; keys Tab; keys -l '("x")'; keys Enter
keys -l 'PRI'; keys Tab; keys -l ' FNs'; keys Tab; keys -l '(5)'; keys Enter
keys -l 'RUN'; keys Enter; keys -l 'PRINT to'; keys Tab Enter
keys C-d
screen | tail -n 9 | head -n 8
#> >PROCgreeting("x")
#> hi x
#> >PRINT FNsum(5)
#>         10
#> >RUN
#> >PRINT total%
#>          4
#> >
# a character beyond Latin-1 typed at a UTF-8 terminal is kept as its bytes, and edited as one
start
keys -l 'PRINT "♛x";LEN("♛")'; keys Left Left Left Left Left Left Left Left Left Left BSpace Enter
keys C-d
screen
#> >PRINT "♛";LEN("♛")
#> ♛3
#> >
#> [exit 0]
# "-" at a terminal: the program is typed (the terminal's own line editing) up to Ctrl-D, then
# runs, and the prompt follows
runs=$((runs + 1))
sock="$PWD/tmux$runs.sock"
tmux -S "$sock" -f /dev/null new-session -d -x 60 -y 12 "env LANG=C.UTF-8 '$TOLVAN' -; echo \"[exit \$?]\"; sleep 600"
sleep 0.5
keys -l 'PRINT "typed ";6*7'; keys Enter; keys C-d
wait_for '^>'
keys -l 'PRINT "then"'; keys Enter; keys C-d
screen
#> PRINT "typed ";6*7
#> typed 42
#> >PRINT "then"
#> then
#> >
#> [exit 0]
