# At a terminal, HELP pages a long entry: after a screenful it waits at "-- More --", Space shows
# the next page and Escape stops; through a pipe the whole entry comes at once.
cp fixtures/pty_run.py .
python3 pty_run.py --keys 'HELP MODES\r' ' ' '\x1b' 'QUIT\r' -- "$TOLVAN" > screen.bin
python3 - <<'PY'
data = open("screen.bin", "rb").read().decode("latin-1")
print("pauses:", data.count("-- More --"))
print("first page ends before the second:", data.index("-- More --") < data.index("-- More --", data.index("-- More --") + 1))
PY
printf 'HELP MODES\n' | "$TOLVAN" | grep -c -- '-- More --' || true
#> pauses: 2
#> first page ends before the second: True
#> 0
