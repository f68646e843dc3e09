# What a UTF-8 terminal shows (a tmux pane of 40 by 16): bytes that form UTF-8 sequences are the
# characters they encode, other bytes 128-255 their Latin-1 characters (the controls 128-159, by
# either road, the replacement character), and the cursor counts one column per character shown,
# so POS, TAB and the wrap at the edge of the screen or of a text window fall where they are.
export LC_ALL=C.UTF-8
runs=0
# Runs a program in a fresh pane (of a tmux server of its own), types the second argument if one
# is given once the program asks, and prints what the pane shows when the program has ended.
show() {
    runs=$((runs + 1))
    local sock="$PWD/tmux$runs.sock"
    tmux -S "$sock" -f /dev/null new-session -d -x 40 -y 16 \
        "env -u LC_ALL -u LC_CTYPE LANG=C.UTF-8 '$TOLVAN' -quit $1; echo \"[exit \$?]\"; sleep 600"
    if [ -n "${2-}" ]; then
        for i in $(seq 300); do
            tmux -S "$sock" capture-pane -p | grep -q '^?' && break
            sleep 0.1
        done
        tmux -S "$sock" send-keys -l "$2"
        tmux -S "$sock" send-keys Enter
    fi
    for i in $(seq 300); do
        tmux -S "$sock" capture-pane -p | grep -q '^\[exit' && break
        sleep 0.1
    done
    tmux -S "$sock" capture-pane -p | sed -e 's/ *$//' -e '/^$/d'
    tmux -S "$sock" kill-server || true
}
show fixtures/text.bas
#> héllo ♛ ok
#> été3
#> été £©6
#> café! xâ£y10
#> ♛32
#> é Ã|
#> a�2Jb�c7
#> é    |
#> ---------------------------------------é
#> #1
#> --------------------------------------♛♛
#> 0
#> [exit 0]
# a text window: the wrap at its edge, and its scrolling, which redraws it from the screen's copy
show fixtures/window.bas
#>           top é
#>           àààààààà♛é
#>           +1
#>           line ♛1
#>           line ♛2
#>           line ♛3
#>           £ö→3
#> [exit 0]
# typed input is unchanged: a typed é is one character, code 233, echoed and printed as é
show fixtures/typed.bas é
#> ? é
#>          1 233 é
#> [exit 0]
