# Where the text goes while the display is open. Through a pipe, the plain stream keeps every
# line, before and after the display opens; on a terminal, text after the display opens is drawn
# on the display only, so the terminal shows just what came before.
cat > prog.bas <<'PROG'
10 PRINT "on the console"
20 CIRCLE FILL 640,512,100
30 PRINT "drawn on the display"
40 PRINT "and more"
PROG
TOLVAN_DISPLAY=headless TOLVAN_SCREENSHOT=piped.png "$TOLVAN" -quit prog.bas | cat
#> on the console
#> drawn on the display
#> and more
test -s piped.png && echo "screenshot written"
#> screenshot written
# Without a display the first drawing fails and the text stays on the console.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u TOLVAN_DISPLAY "$TOLVAN" -quit prog.bas 2>&1 | cat; echo "status ${PIPESTATUS[0]}"
#> on the console
#> tolvan: no display to draw on: set DISPLAY for a window, or TOLVAN_DISPLAY=headless to draw without one
#> This version of the interpreter does not support graphics at line 20
#> status 1
# On a terminal (tmux, with a server of its own).
export TMUX_TMPDIR="$PWD"
tmux -f /dev/null new-session -d -s screen -x 80 -y 24 \
    "TOLVAN_DISPLAY=headless TOLVAN_SCREENSHOT=$PWD/terminal.png '$TOLVAN' -quit prog.bas; echo finished; sleep 30"
for _ in $(seq 100); do
    tmux capture-pane -p -t screen | grep -q finished && break
    sleep 0.1
done
tmux capture-pane -p -t screen | grep -E 'console|display|more|finished'
tmux kill-server
#> on the console
#> finished
test -s terminal.png && echo "screenshot written"
#> screenshot written
cmp -s piped.png terminal.png && echo "the same picture"
#> the same picture
