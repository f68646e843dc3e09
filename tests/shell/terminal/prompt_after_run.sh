# At a terminal a program named on the command line (without -quit) leaves Tolvan at the prompt
# when it ends or stops with an error, its variables still there, and the error is reported on
# the terminal as everything else is. SIGTERM at the prompt ends Tolvan the orderly way, with
# status 143 and the terminal back in its normal mode.
export XDG_STATE_HOME="$PWD/state"
printf 'X%%=42\nPRINT "ran"\nPROCfail\nDEF PROCfail\nERROR 77,"failed"\n' > prog.bas
sock="$PWD/tmux.sock"
tmux -S "$sock" -f /dev/null new-session -d -x 60 -y 12 \
    "sh -c 'echo \$\$ > pid; exec \"\$0\" prog.bas' '$TOLVAN'; echo \"[exit \$?]\"; stty -a | grep -o ' -\\?icanon' | tr -d ' '; sleep 600"
for i in $(seq 100); do tmux -S "$sock" capture-pane -p | grep -q '^>' && break; sleep 0.1; done
tmux -S "$sock" send-keys -l 'PRINT X%;ERR'; tmux -S "$sock" send-keys Enter
sleep 0.5
kill -TERM "$(cat pid)"
for i in $(seq 100); do tmux -S "$sock" capture-pane -p | grep -q 'icanon' && break; sleep 0.1; done
tmux -S "$sock" capture-pane -p | sed -e 's/ *$//' -e '/^$/d'
tmux -S "$sock" kill-server || true
#> ran
#> failed at line 5 in PROCfail
#> PROC/FN call trace:
#>   PROCfail was called from line 3
#> >PRINT X%;ERR
#>         4277
#> >
#> [exit 143]
#> icanon
