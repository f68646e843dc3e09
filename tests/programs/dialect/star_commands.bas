REM star commands Tolvan answers itself, before the host's shell (before, the shell got them all: *CAT gave "sh: 1: CAT: not found" and "OS command failed", *| a shell syntax error)
*| a comment does nothing
*REM nor does this
*FLOAT 64
*FONT Courier New,12
*MKDIR box
*MKDIR box/inner
*echo text >box/one.txt
*CAT box
REM expect: inner/
REM expect: one.txt
OSCLI "COPY box/one.txt box/two.txt"
*COPY box/one.txt box/inner
*RENAME box/two.txt box/three.txt
*. box
REM expect: inner/
REM expect: one.txt
REM expect: three.txt
*.box/inner
REM expect: one.txt
F% = OPENIN "box/three.txt" : t$ = GET$#F% : CLOSE#F% : PRINT t$   :REM expect: text
*DIR box
F% = OPENIN "one.txt" : PRINT "in box: "; F% <> 0 : CLOSE#F%       :REM expect: in box: -1
*DIR ..
*cat box/one.txt
REM expect: text
*DELETE box/one.txt
*DELETE box/three.txt
*DELETE box/inner/one.txt
*RMDIR box/inner
*RMDIR box
*echo the shell still runs the others
REM expect: the shell still runs the others
REM the dialect's errors, trapped one after another
*MKDIR new
*MKDIR new/in
ON ERROR PRINT REPORT$; " ("; ERR; ")" : GOTO 38
E% += 1 : IF E% = 1 THEN *DELETE nothing.txt
IF E% = 2 THEN *MKDIR new
IF E% = 3 THEN *RENAME missing.txt other.txt
IF E% = 4 THEN *COPY missing.txt other.txt
IF E% = 5 THEN *RMDIR new
IF E% = 6 THEN *RMDIR missing
IF E% = 7 THEN *DIR missing
IF E% = 8 THEN *DELETE
IF E% = 9 THEN *ESC SIDEWAYS
IF E% = 10 THEN *RENAME new new
PRINT "done"
REM expect: File not found (214)
REM expect: File exists (196)
REM expect: File not found (214)
REM expect: File not found (214)
REM expect: Directory not empty (180)
REM expect: File not found (214)
REM expect: File not found (214)
REM expect: File name missing (0)
REM expect: Syntax error (16)
REM expect: File exists (196)
REM expect: done
