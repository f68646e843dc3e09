10 REM With unsupported features ignored, the sound functions answer 0
20 REM options: -ignore -quit
30 PRINT ;ADVAL(1);BEAT;TEMPO :REM expect: 000
