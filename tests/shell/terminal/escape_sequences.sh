# TERM=dumb: Tolvan sends a dumb terminal no escape sequence at all - no colours, no cursor
# moves (backspace, carriage return and line feed do the moving), no question about where the
# cursor is, no cursor shape or visibility - while the program and the line editor still work.
# NO_COLOR (set, not empty) leaves out the colour sequences only. What the terminal receives is
# read byte for byte from a pseudo-terminal.
cp fixtures/pty_run.py .
cat > esc.bas <<'BAS'
COLOUR 1 : PRINT "red" : COLOUR 7 : CLS : PRINT TAB(5,3);"x" : VDU 23,1,0;0;0;0; : VDU 23,1,1;0;0;0;
INPUT A$ : PRINT "[";A$;"]"
BAS
# types abc, Left twice, X, Return: the line editor gives aXbc
run() { python3 pty_run.py --keys 'abc\x1b[D\x1b[DX\r' -- "$TOLVAN" -quit esc.bas; }
count() { python3 -c "import sys, re; d = sys.stdin.buffer.read(); print('$1:', d.count(b'\x1b'), 'escapes,', len(re.findall(rb'\x1b\[[0-9;]*m', d)), 'colours,', d.count(b'[aXbc]'), 'result')"; }
TERM=dumb run | count dumb
TERM=dumb NO_COLOR=1 run | count "dumb, NO_COLOR"
TERM=xterm NO_COLOR=1 run | count "NO_COLOR" | sed 's/: [0-9]* escapes/: some escapes/'
TERM=xterm NO_COLOR= run | count "empty NO_COLOR" | sed 's/: [0-9]* escapes, [1-9][0-9]* colours/: colours/'
TERM=xterm run | count xterm | sed 's/: [0-9]* escapes, [1-9][0-9]* colours/: colours/'
#> dumb: 0 escapes, 0 colours, 1 result
#> dumb, NO_COLOR: 0 escapes, 0 colours, 1 result
#> NO_COLOR: some escapes, 0 colours, 1 result
#> empty NO_COLOR: colours, 1 result
#> xterm: colours, 1 result
# the text itself on a dumb terminal: a line feed keeps the column, TAB moves by writing
printf 'PRINT "ab";:VDU 10:PRINT "c"\n' > lf.bas
TERM=dumb python3 pty_run.py -- "$TOLVAN" -quit lf.bas | python3 -c "import sys; print(repr(sys.stdin.buffer.read()))"
#> b'ab\r\n  c\r\r\n'
