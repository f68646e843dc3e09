# Channels play together, STEREO places them, a note with S asks to start with S other channels,
# F (&10) empties the queue and starts at once, and the fifth operand delays a note by beats.
check="python3 $TOLVAN_SOURCE/tests/tools/wav_check.py"
printf '10 SOUND 1,-15,53,10:SOUND 2,-15,81,10\n' > two.bas
TOLVAN_AUDIO=two.wav tolvan -quit two.bas
$check two.wav "tone 0.2 261.63" "tone 0.2 392" "notes 261.63@0+0.5" "length 0.5"
#> ok
# Hard left and hard right: each ear hears one channel; the centre is full in both.
printf '10 STEREO 1,-127:STEREO 2,127:SOUND 1,-15,53,10:SOUND 2,-15,81,10:SOUND 3,-15,101,10\n' > sides.bas
TOLVAN_AUDIO=sides.wav tolvan -quit sides.bas
$check sides.wav --side left "tone 0.2 261.63" "notone 0.2 392" "tone 0.2 523.25"
$check sides.wav --side right "notone 0.2 261.63" "tone 0.2 392" "tone 0.2 523.25"
#> ok
#> ok
# Channel 1 waits for channel 2: both start 0.3 s later, together.
printf '10 SOUND &101,-15,53,4:WAIT 30:SOUND &102,-15,81,4\n' > sync.bas
TOLVAN_AUDIO=sync.wav tolvan -quit sync.bas
$check sync.wav "notes 261.63@0.3+0.2" "tone 0.35 261.63" "tone 0.35 392" "silent 0 0.28"
#> ok
# A note of five seconds, cut off after 0.2 s by a note with F; an endless note ends the same way.
printf '10 SOUND 1,-15,53,100:SOUND 1,-15,65,10:WAIT 20:SOUND &11,-15,101,10\n' > flush.bas
TOLVAN_AUDIO=flush.wav tolvan -quit flush.bas
$check flush.wav "tone 0.05 261.63" "tone 0.3 523.25" "notone 0.3 311.13" "length 0.7"
printf '10 SOUND 1,-15,53,-1:WAIT 20:SOUND &11,-15,101,4:SOUND 1,-15,53,255:WAIT 30:SOUND &11,-15,65,4\n' > endless.bas
TOLVAN_AUDIO=endless.wav tolvan -quit endless.bas
$check endless.wav "tone 0.05 261.63" "tone 0.3 523.25" "tone 0.4 261.63" "tone 0.55 311.13" "length 0.7"
#> ok
#> ok
# Delays of 40 beats: 0.4 s at the first TEMPO, 0.2 s at twice the rate.
printf '10 SOUND 1,-15,53,2,0:SOUND 2,-15,101,2,40:TEMPO &2000:SOUND 3,-15,81,2,40\n' > after.bas
TOLVAN_AUDIO=after.wav tolvan -quit after.bas
$check after.wav "notes 261.63@0+0.1 392@0.2+0.1 523.25@0.4+0.1"
#> ok
# SOUND OFF silences what plays and drops what follows until SOUND ON.
printf '10 SOUND 1,-15,53,20:WAIT 20:SOUND OFF:SOUND 1,-15,101,20:SOUND ON:WAIT 20:SOUND 1,-15,81,4\n' > off.bas
TOLVAN_AUDIO=off.wav tolvan -quit off.bas
$check off.wav "notes 261.63@0+0.2 392@0.4+0.2" "length 0.6"
#> ok
# VOICES 1: channel 2 keeps its time but is not heard.
printf '10 VOICES 1:SOUND 1,-15,53,4:SOUND 2,-15,81,4:SOUND 2,-15,81,4:SOUND 1,-15,101,4\n' > voices.bas
TOLVAN_AUDIO=voices.wav tolvan -quit voices.bas
$check voices.wav "notone 0.1 392" "tone 0.3 523.25" "length 0.4"
#> ok
