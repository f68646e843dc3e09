# *ESC OFF makes the Escape key an ordinary key, code 27 to GET, even when it is pressed while
# the program runs; *ESC ON makes it the interrupt again. Typed in a tmux pane.
sock="$PWD/tmux.sock"
cat > esc.bas <<'BAS'
*ESC OFF
PRINT "?"
T = TIME : REPEAT : UNTIL TIME > T + 50
PRINT "got "; GET
*ESC ON
ON ERROR PRINT REPORT$ : END
PRINT "?"
REPEAT : UNTIL FALSE
BAS
tmux -S "$sock" -f /dev/null new-session -d -x 40 -y 10 "'$TOLVAN' -quit esc.bas; echo \"[exit \$?]\"; sleep 600"
for i in $(seq 300); do tmux -S "$sock" capture-pane -p | grep -q '^?' && break; sleep 0.1; done
tmux -S "$sock" send-keys Escape
for i in $(seq 300); do [ "$(tmux -S "$sock" capture-pane -p | grep -c '^?')" = 2 ] && break; sleep 0.1; done
sleep 0.2
tmux -S "$sock" send-keys Escape
for i in $(seq 300); do tmux -S "$sock" capture-pane -p | grep -q '^\[exit' && break; sleep 0.1; done
tmux -S "$sock" capture-pane -p | sed -e 's/ *$//' -e '/^$/d'
tmux -S "$sock" kill-server || true
#> ?
#> got 27
#> ?
#> Escape
#> [exit 0]
