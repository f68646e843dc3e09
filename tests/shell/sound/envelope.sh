# ENVELOPE: the loudness rises by AA each step to ALA, falls by AD to ALD, holds (AS 0) for the
# rest of the duration, then falls by AR to silence after it; the pitch moves by PI1-PI3 for
# PN1-PN3 steps and starts again, or, with 128 added to the step length, moves only once.
check="python3 $TOLVAN_SOURCE/tests/tools/wav_check.py"
# Steps of 2 cs: 16 steps of attack (0.32 s), 13 of decay, sustain to 1 s, 25 steps of release.
printf '10 ENVELOPE 1,2,0,0,0,0,0,0,8,-2,0,-4,126,100\n20 SOUND 1,1,53,20\n' > loud.bas
TOLVAN_AUDIO=loud.wav tolvan -quit loud.bas
$check loud.wav "rise 0 0.3" "louder 0.32 0.6 4" "louder 0.5 0.02 20" "louder 0.95 1.3 6" "fall 1.02 1.48" "notes 261.63@0+1.5"
#> ok
# Steps of 10 cs: up six semitones for one step, down again for one, round and round.
printf '10 ENVELOPE 2,10,24,-24,0,1,1,0,126,0,0,-126,126,126\n20 SOUND 1,2,53,10\n' > pitch.bas
TOLVAN_AUDIO=pitch.wav tolvan -quit pitch.bas
$check pitch.wav "tone 0 261.63" "tone 0.1 370" "notone 0.1 261.63" "tone 0.2 261.63" "tone 0.3 370"
#> ok
# The same, running once: the pitch stays where the sections leave it.
printf '10 ENVELOPE 3,138,24,0,0,1,0,0,126,0,0,-126,126,126\n20 SOUND 1,3,53,10\n' > once.bas
TOLVAN_AUDIO=once.wav tolvan -quit once.bas
$check once.wav "tone 0 261.63" "tone 0.1 370" "tone 0.3 370" "notone 0.3 261.63"
#> ok
# An amplitude naming an envelope never defined plays the loudest plain tone.
printf '10 SOUND 1,7,53,4:SOUND 1,-15,53,4\n' > none.bas
TOLVAN_AUDIO=none.wav tolvan -quit none.bas
$check none.wav "notes 261.63@0+0.4" "louder 0.1 0.3 -0.5" "louder 0.3 0.1 -0.5"
#> ok
# With H (&1000) the next note continues the release; a plain next note cuts it off.
printf '10 ENVELOPE 4,1,0,0,0,0,0,0,126,0,0,-2,126,126\n20 SOUND 1,4,53,2:SOUND &1001,0,0,10\n' > hold.bas
TOLVAN_AUDIO=hold.wav tolvan -quit hold.bas
$check hold.wav "fall 0.1 0.7" "notes 261.63@0+0.73"
printf '10 ENVELOPE 4,1,0,0,0,0,0,0,126,0,0,-2,126,126\n20 SOUND 1,4,53,2:SOUND 1,0,0,10:SOUND 1,-15,101,2\n' > cut.bas
TOLVAN_AUDIO=cut.wav tolvan -quit cut.bas
$check cut.wav "notes 261.63@0+0.1 523.25@0.6+0.1"
#> ok
#> ok
