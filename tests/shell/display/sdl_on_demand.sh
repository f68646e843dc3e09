# SDL is loaded only when a window is wanted: a program that prints, or draws with the display in
# memory, never maps it. A library that cannot be loaded (missing, or lacking SDL's functions)
# gives graphics' own error and a line on standard error saying why, never a crash.
cat > prog.bas <<'PROG'
10 *grep -q libSDL2 /proc/$PPID/maps && echo "SDL loaded" || echo "SDL not loaded"
20 CIRCLE FILL 640,512,100
30 *grep -q libSDL2 /proc/$PPID/maps && echo "SDL loaded" || echo "SDL not loaded"
PROG
TOLVAN_DISPLAY=headless "$TOLVAN" -quit prog.bas; echo "status $?"
#> SDL not loaded
#> SDL not loaded
#> status 0
for library in /nonexistent/libSDL2-2.0.so.0 libpng16.so.16; do
    env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u TOLVAN_DISPLAY DISPLAY=:9999 TOLVAN_SDL=$library \
        "$TOLVAN" -quit prog.bas 2>err.txt; echo "status $?"
    grep -c "^tolvan: no window: libSDL2 cannot be loaded (.*$library.*)" err.txt
    grep -c "^This version of the interpreter does not support graphics at line 20" err.txt
done
#> SDL not loaded
#> status 1
#> 1
#> 1
#> SDL not loaded
#> status 1
#> 1
#> 1
