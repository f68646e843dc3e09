# SAVE writes back the "#!" first line of a program loaded from a text file, so that an executable
# script edited at the prompt stays a script (without it the shell would run the listing as shell
# commands). NEW keeps it aside for OLD; a program typed afresh has none.
printf '#!/usr/bin/env -S tolvan -quit\nPRINT "hello from "; ARGV$(1)\n' > hello.bas
chmod +x hello.bas
printf 'LOAD "hello.bas"\n3 PRINT "edited"\nSAVE "hello.bas"\n' | tolvan >/dev/null
cat hello.bas
#> #!/usr/bin/env -S tolvan -quit
#>     2PRINT "hello from "; ARGV$(1)
#>     3PRINT "edited"
./hello.bas script; echo "status $?"
#> hello from script
#> edited
#> status 0
printf 'LOAD "hello.bas"\nNEW\nOLD\nSAVE "old.bas"\nNEW\n10 PRINT "new"\nSAVE "new.bas"\n' | tolvan >/dev/null
head -n 1 old.bas new.bas
#> ==> old.bas <==
#> #!/usr/bin/env -S tolvan -quit
#> 
#> ==> new.bas <==
#>    10PRINT "new"
# a first "#" line that is not "#!" is only a comment, and is not written back
printf '# notes\nPRINT "x"\n' > notes.bas
printf 'LOAD "notes.bas"\nSAVE "notes2.bas"\n' | tolvan >/dev/null
cat notes2.bas
#>     2PRINT "x"
