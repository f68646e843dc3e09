# VOICE gives a channel a waveform, heard in its overtones: a square has odd harmonics only, a
# sawtooth every harmonic, a sine and a triangle (almost) none. Names are taken in any case.
check="python3 $TOLVAN_SOURCE/tests/tools/wav_check.py"
cat > waves.bas <<'BAS'
10 VOICE 2,"sine":VOICE 3,"TRIANGLE":VOICE 4,"Sawtooth":VOICE 5,"Pulse"
20 FOR C%=2 TO 5:SOUND C%,0,0,6*(C%-1):NEXT
30 FOR C%=1 TO 5:SOUND C%,-15,53,4:NEXT
BAS
TOLVAN_AUDIO=waves.wav tolvan -quit waves.bas
$check waves.wav "notes 261.63@0+0.2 261.63@0.3+0.2 261.63@0.6+0.2 261.63@0.9+0.2 261.63@1.2+0.2"
$check waves.wav "tone 0.05 784.9 0.03" "notone 0.05 523.25 0.01" "notone 0.35 784.9 0.01" "notone 0.35 523.25 0.01"
$check waves.wav "notone 0.65 784.9 0.02" "notone 0.65 523.25 0.01" "tone 0.95 523.25 0.05" "tone 0.95 784.9 0.03" "tone 1.25 523.25 0.05"
#> ok
#> ok
#> ok
# An unknown voice is an error that names it; a channel out of range is left alone.
printf '10 VOICE 9,"Sine":PRINT "ok"\n20 VOICE 1,"Piano"\n' > bad.bas
tolvan -quit bad.bas 2>&1; echo "status $?"
#> ok
#> There is no voice called 'Piano' (the voices are Square, Sine, Triangle, Sawtooth, Pulse) at line 20
#> status 1
# Loudness: -15 to -1 in 2 dB steps, 0 silent; &100+v on a scale of 0.375 dB a step; the loudest
# of each form is the same.
printf '10 SOUND 1,-15,53,4:SOUND 1,-8,53,4:SOUND 1,0,53,4:SOUND 1,&17F,53,4:SOUND 1,&140,53,4\n' > loud.bas
TOLVAN_AUDIO=loud.wav tolvan -quit loud.bas
$check loud.wav "louder 0.1 0.3 13.5" "louder 0.3 0.1 -14.5" "silent 0.42 0.58" "louder 0.7 0.9 23" "louder 0.9 0.7 -24.5" "louder 0.7 0.1 -0.1" "louder 0.1 0.7 -0.1"
#> ok
# Channel 0 is noise: 0-2 periodic, high to low (a buzz every sixteen shifts of 16, 8 or 4 kHz);
# 3 periodic at channel 1's pitch; 4-7 white noise likewise.
printf '10 SOUND 1,0,89,20\n20 SOUND 0,-15,0,4:SOUND 0,-15,2,4:SOUND 0,-15,3,4:SOUND 0,0,0,2:SOUND 0,-15,4,4:SOUND 0,-15,7,4\n' > noise.bas
TOLVAN_AUDIO=noise.wav tolvan -quit noise.bas
$check noise.wav "tone 0.05 1000 0.05" "tone 0.25 250 0.05" "notone 0.05 250 0.02" "tone 0.45 440 0.05" "notes noise@0+0.6 noise@0.7+0.4"
$check noise.wav "notone 0.75 1000 0.02" "notone 0.75 440 0.02" "notone 0.95 440 0.02"
#> ok
#> ok
