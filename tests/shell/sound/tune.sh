# A row of SOUNDs keeps its own time: each note of a channel waits for the one before, rests are
# silence, and the notes still queued when the program ends play out before Tolvan exits. Pitches
# count quarter semitones from 53 (middle C), or 4096 an octave from &4000 in the fine form.
check="python3 $TOLVAN_SOURCE/tests/tools/wav_check.py"
cat > tune.bas <<'BAS'
10 SOUND 1,-15,53,10:SOUND 1,0,0,4:SOUND 1,-15,101,10:SOUND 1,0,0,4
20 SOUND 1,-15,89,4:SOUND 1,0,0,2:SOUND 1,-15,197,4:SOUND 1,0,0,2:SOUND 1,-15,1,4:SOUND 1,0,0,2
30 SOUND 1,-15,255,4:SOUND 1,0,0,2:SOUND 1,-15,&4000,4:SOUND 1,0,0,2:SOUND 1,-15,&5000,4
40 SOUND 1,0,0,2:SOUND 1,-15,&3C00,4
BAS
TOLVAN_AUDIO=one.wav tolvan -quit tune.bas; echo "status $?"
$check one.wav "notes 261.63@0+0.5 523.25@0.7+0.5 440@1.4+0.2 2093@1.7+0.2 123.4@2.0+0.2 4843@2.3+0.2 261.63@2.6+0.2 523.25@2.9+0.2 220@3.2+0.2" "silent 0.52 0.68" "length 3.4"
#> status 0
#> ok
# The header: PCM, two channels, 48000 frames a second of 4 bytes, the sizes those of the file.
python3 - <<'PY'
import os, struct
b = open("one.wav", "rb").read(44)
riff, size, wave, fmt, n, pcm, ch, rate, rate_bytes, frame, bits, data, length = struct.unpack("<4sI4s4sIHHIIHH4sI", b)
print(riff, wave, fmt, n, pcm, ch, rate, rate_bytes, frame, bits, data, size + 8 == os.path.getsize("one.wav"), length + 44 == size + 8)
PY
#> b'RIFF' b'WAVE' b'fmt ' 16 1 2 48000 192000 4 16 b'data' True True
# The same notes give the same file every time.
TOLVAN_AUDIO=two.wav tolvan -quit tune.bas
cmp one.wav two.wav && echo same
#> same
# Eight notes of a quarter of a second on one channel: the first plays, four wait, and the sixth
# to eighth SOUNDs each wait for a place, so the program reaches its end after about three notes.
cat > queue.bas <<'BAS'
10 T%=TIME
20 FOR I%=1 TO 8:SOUND 2,-15,53+4*I%,5:NEXT
30 PRINT TIME-T%>=70, ADVAL(-7)
BAS
TOLVAN_AUDIO=queue.wav tolvan -quit queue.bas
$check queue.wav "length 2" "tone 0.05 277.18" "notone 0.05 293.66" "tone 1.8 415.3"
#>         -1         0
#> ok
