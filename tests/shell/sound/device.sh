# Through a device (SDL's disk driver, which writes what a device would play to a file): the
# device plays exactly what the TOLVAN_AUDIO file holds, a little later, and Tolvan waits for the
# device to finish before it exits, so the last note is heard whole.
check="python3 $TOLVAN_SOURCE/tests/tools/wav_check.py"
printf '10 SOUND 1,-15,53,10:SOUND 1,0,0,4:SOUND 1,-15,101,10:SOUND 2,-15,81,4\n' > tune.bas
SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=device.raw TOLVAN_AUDIO=file.wav tolvan -quit tune.bas; echo "status $?"
#> status 0
$check device.raw --raw --trim "notes 261.63@0+0.5 523.25@0.7+0.5" "tone 0.1 392"
#> ok
python3 - <<'PY'
import struct, wave
with wave.open("file.wav") as w:
    played = w.readframes(w.getnframes())
device = open("device.raw", "rb").read()
def start(b):
    return next(i for i in range(0, len(b), 4) if b[i:i + 4] != bytes(4))
a, d = start(played), start(device)
print("same" if device[d:d + len(played) - a] == played[a:] else "different")
PY
#> same
