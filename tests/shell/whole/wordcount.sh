# A word-count script run the ways a user would: on files named after it, on a pipe, and on a file
# that is not there (its own exit status); it reads standard input to the end by catching the end-of-input error (ERR 223).
cat > wc.bas <<'BAS'
#!/usr/bin/env -S tolvan -quit
REM Count lines, words and characters of standard input, or of the files named
l%=0 : w%=0 : c%=0
IF ARGC>0 THEN FOR I%=1 TO ARGC : PROCcount(ARGV$ I%) : NEXT : QUIT 0
ON ERROR IF ERR=223 THEN PROCshow("") : QUIT 0 ELSE PRINT REPORT$ : QUIT 1
REPEAT INPUT LINE "" a$ : PROCtally : UNTIL FALSE
DEF PROCcount(n$)
LOCAL f%
l%=0 : w%=0 : c%=0
f%=OPENIN(n$) : IF f%=0 THEN PRINT "wc: cannot open ";n$ : QUIT 2
WHILE NOT EOF#f%
  a$=GET$#f%
  PROCtally
ENDWHILE
CLOSE#f%
PROCshow(n$)
ENDPROC
DEF PROCshow(n$) @%=7 : PRINT l%, w%, c%;" ";n$ : @%=&90A
ENDPROC
DEF PROCtally LOCAL i%, inword%
l%+=1 : c%+=LEN a$+1
IF a$="" THEN ENDPROC : REM a FOR loop always runs once
FOR i%=1 TO LEN a$
  IF MID$(a$,i%,1)=" " THEN inword%=FALSE ELSE IF NOT inword% THEN w%+=1 : inword%=TRUE
NEXT
ENDPROC
BAS
chmod +x wc.bas
printf 'one two three\n  four five\nsix\n' > in.txt
printf 'a\n\n   \nb c\n' > more.txt
./wc.bas in.txt more.txt; echo "status $?"
#>       3      6     30 in.txt
#>       4      3     11 more.txt
#> status 0
printf 'alpha beta\ngamma\n' | ./wc.bas; echo "status $?"
#>       2      3     17 
#> status 0
./wc.bas </dev/null; echo "status $?"
#>       0      0      0 
#> status 0
./wc.bas missing.txt; echo "status $?"
#> wc: cannot open missing.txt
#> status 2
