# Installing into a staging directory: the command and its manual page, under /usr/local unless
# another prefix is given, inside DESTDIR.
DESTDIR="$PWD/stage" cmake --install "$TOLVAN_BUILD" >/dev/null
(cd stage && find . -type f | sort)
#> ./usr/local/bin/tolvan
#> ./usr/local/share/bash-completion/completions/tolvan
#> ./usr/local/share/man/man1/tolvan.1
#> ./usr/local/share/man/man7/tolvan-basic.7
stage/usr/local/bin/tolvan --version
#> Tolvan Basic V Interpreter Version 1.16 (DJGPP) 25/01/2004
printf 'PRINT "installed"\n' | stage/usr/local/bin/tolvan -quit /dev/stdin
#> installed
# make install is that command with PREFIX (default /usr/local) and DESTDIR. It is run for real
# from the normal build, which it installs; "-o build" keeps it from rebuilding while tests run.
if [ "$TOLVAN_BUILD" -ef "$TOLVAN_SOURCE/build" ]; then
    make -s -C "$TOLVAN_SOURCE" -o build install DESTDIR="$PWD/stage2" PREFIX=/opt/tolvan >/dev/null
    make -s -C "$TOLVAN_SOURCE" -o build install DESTDIR="$PWD/stage3" >/dev/null
else
    DESTDIR="$PWD/stage2" cmake --install "$TOLVAN_BUILD" --prefix /opt/tolvan >/dev/null
    DESTDIR="$PWD/stage3" cmake --install "$TOLVAN_BUILD" --prefix /usr/local >/dev/null
fi
(cd stage2 && find . -type f | sort)
#> ./opt/tolvan/bin/tolvan
#> ./opt/tolvan/share/bash-completion/completions/tolvan
#> ./opt/tolvan/share/man/man1/tolvan.1
#> ./opt/tolvan/share/man/man7/tolvan-basic.7
(cd stage3 && find . -type f | sort)
#> ./usr/local/bin/tolvan
#> ./usr/local/share/bash-completion/completions/tolvan
#> ./usr/local/share/man/man1/tolvan.1
#> ./usr/local/share/man/man7/tolvan-basic.7
# make uninstall removes what the last install put in place, as its manifest lists it
make -s -C "$TOLVAN_SOURCE" uninstall MANIFEST="$TOLVAN_BUILD/install_manifest.txt" DESTDIR="$PWD/stage3" | sed "s|$PWD/||" | sort
#> Removed stage3/usr/local/bin/tolvan
#> Removed stage3/usr/local/share/bash-completion/completions/tolvan
#> Removed stage3/usr/local/share/man/man1/tolvan.1
#> Removed stage3/usr/local/share/man/man7/tolvan-basic.7
(cd stage3 && find . -type f | wc -l)
#> 0
make -s -C "$TOLVAN_SOURCE" uninstall MANIFEST="$PWD/none.txt" 2>/dev/null | sed "s|$PWD/||"; echo "status ${PIPESTATUS[0]}"
#> Nothing to uninstall: none.txt is missing (make install writes it)
#> status 2
# The manual page renders without a warning, with every section.
page=stage/usr/local/share/man/man1/tolvan.1
export LC_ALL=C.UTF-8 MANWIDTH=80
man --warnings -l "$page" 2>warnings.txt >page.txt; echo "man status $?"
#> man status 0
cat warnings.txt
head -1 page.txt | tr -s ' '
#> TOLVAN(1) User Commands TOLVAN(1)
grep -E '^[A-Z][A-Z ]+$' page.txt
#> NAME
#> SYNOPSIS
#> DESCRIPTION
#> OPTIONS
#> SCRIPTS
#> PROGRAM FILES
#> SOUND
#> EXIT STATUS
#> ENVIRONMENT
#> FILES
#> EXAMPLES
#> SEE ALSO
# every documented option and variable is there
for word in --help --version -help -size -path -load -chain -quit -lib -ignore VISUAL TMPDIR TERM NO_COLOR XDG_STATE_HOME \
        TOLVAN_DISPLAY TOLVAN_SCREENSHOT TOLVAN_AUDIO; do
    grep -q -e "^ *$word\b" page.txt || echo "missing $word"
done
# The reference page, made from the manual at build time, renders without a warning too.
man --warnings -l stage/usr/local/share/man/man7/tolvan-basic.7 2>warnings7.txt >page7.txt
echo "man status $?"
#> man status 0
cat warnings7.txt
head -1 page7.txt | tr -s ' '
#> TOLVAN-BASIC(7) Tolvan Manual TOLVAN-BASIC(7)
grep -c '^STATEMENTS$' page7.txt
#> 1
# the folder of BASIC libraries that an installed interpreter's @lib$ names is installed, empty
printf 'PRINT @lib$\n' > lib.bas
env -u TOLVAN_LIB stage/usr/local/bin/tolvan -quit lib.bas | sed "s|$(pwd -P)|HERE|"
#> HERE/stage/usr/local/share/tolvan/lib/
[ -d stage/usr/local/share/tolvan/lib ] && ls -A stage/usr/local/share/tolvan/lib | wc -l
#> 0
