# Mode 7 without a display stays plain text on the console: the bytes as written, control codes
# included, graphics doing nothing, no display opened and nothing said about one (a display that
# cannot be reached is reported once and then left alone). With one to be had, MODE 7 opens it by
# itself (TOLVAN_DISPLAY in any case), and a redirected output still receives the text, each
# control code as the space it shows as on the page.
printf 'MODE 7\nPRINT CHR$129;"red ";CHR$141;"big"\nPLOT 85,0,0:CLG:PRINT ;VDU 0;" ";POS;" ";POINT(0,0)\nMODE 7:PRINT "again"\n' > page.bas
unset DISPLAY WAYLAND_DISPLAY SDL_VIDEODRIVER TOLVAN_DISPLAY
TOLVAN_SCREENSHOT=shot.png tolvan -quit page.bas 2>err.txt | cat -v; echo "status ${PIPESTATUS[0]}"; cat err.txt
#> M-^Ared M-^Mbig
#> 1 2 0
#> again
#> status 0
#> tolvan: no screenshot written to shot.png: the program never drew, so no display was opened
DISPLAY=:9999 tolvan -quit page.bas 2>err.txt | cat -v; grep -c "no window" err.txt
#> M-^Ared M-^Mbig
#> 1 2 0
#> again
#> 1
for value in headless HeadLess; do
    rm -f shot.png
    TOLVAN_DISPLAY=$value TOLVAN_SCREENSHOT=shot.png tolvan -quit page.bas 2>&1 | cat -v; echo "$value: $(head -c 4 shot.png | tail -c 3)"
done
#>  red  big
#> 1 2 0
#> again
#> headless: PNG
#>  red  big
#> 1 2 0
#> again
#> HeadLess: PNG
