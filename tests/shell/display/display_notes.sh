# Without a display the first drawing fails with the dialect's error, and one line on standard
# error says how to get one (once only); TOLVAN_SCREENSHOT that writes nothing says why;
# TOLVAN_DISPLAY is read without regard to case.
printf 'PRINT "text"\nCIRCLE 100,100,50\n' > draw.bas
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER TOLVAN_DISPLAY
tolvan -quit draw.bas 2>err.txt; echo "status $?"; echo "--"; cat err.txt
#> text
#> status 1
#> --
#> tolvan: no display to draw on: set DISPLAY for a window, or TOLVAN_DISPLAY=headless to draw without one
#> This version of the interpreter does not support graphics at line 2
printf 'CIRCLE 1,1,1\nCLG\n' | tolvan 2>&1 >/dev/null
#> tolvan: no display to draw on: set DISPLAY for a window, or TOLVAN_DISPLAY=headless to draw without one
#> This version of the interpreter does not support graphics
#> This version of the interpreter does not support graphics
TOLVAN_SCREENSHOT=shot.png tolvan -quit draw.bas 2>&1 >/dev/null | tail -n 1
#> tolvan: no screenshot written to shot.png: no display could be opened
printf 'PRINT "only text"\n' > text.bas
TOLVAN_DISPLAY=headless TOLVAN_SCREENSHOT=shot.png tolvan -quit text.bas 2>&1; ls shot.png 2>/dev/null | wc -l
#> only text
#> tolvan: no screenshot written to shot.png: the program never drew, so no display was opened
#> 0
printf 'MODE 1 : CIRCLE FILL 640,512,100\n' > circle.bas
for value in headless HEADLESS Headless; do
    rm -f shot.png
    TOLVAN_DISPLAY=$value TOLVAN_SCREENSHOT=shot.png tolvan -quit circle.bas 2>&1; echo "$value: $(head -c 4 shot.png | tail -c 3)"
done
#> headless: PNG
#> HEADLESS: PNG
#> Headless: PNG
TOLVAN_DISPLAY=headless TOLVAN_SCREENSHOT=nodir/shot.png tolvan -quit circle.bas 2>&1 | sed 's/: [^:]*$//'
#> tolvan: cannot write the screenshot nodir/shot.png
