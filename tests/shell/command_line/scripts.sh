# A "#!" script: the kernel runs env, env -S splits "tolvan -quit", and the script's name and the
# words after it follow, so every option-like word after the name is the program's.
printf '#!/usr/bin/env -S tolvan -quit\nPRINT ARGC; " "; ARGV$(1)\n' > s.bas
chmod +x s.bas
./s.bas -v
#>          1 -v
cat > server.bas <<'BAS'
#!/usr/bin/env -S tolvan -size 64k -quit
PRINT "workspace "; HIMEM - PAGE
FOR I% = 1 TO ARGC : PRINT I%; " "; ARGV$(I%) : NEXT
QUIT ARGC
BAS
chmod +x server.bas
./server.bas -v -p 8080 -s 10 -count 3; echo "status $?"
#> workspace 65536
#>          1 -v
#>          2 -p
#>          3 8080
#>          4 -s
#>          5 10
#>          6 -count
#>          7 3
#> status 7
# the same script run as "tolvan -quit file args"
tolvan -quit server.bas -- -chain; echo "status $?"
#> workspace 524288
#>          1 --
#>          2 -chain
#> status 2
# a program whose name starts with "-" is named after "--" (and, as ever, after -quit, which
# takes the next word whatever it is)
printf 'PRINT "odd name "; ARGV$(0); " "; ARGV$(1)\n' > -odd.bas
tolvan -- -odd.bas -x </dev/null; echo "status $?"
#> odd name -odd.bas -x
#> status 0
tolvan -quit -odd.bas -x; echo "status $?"
#> odd name -odd.bas -x
#> status 0
