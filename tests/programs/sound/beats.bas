10 REM The beat counter: BEATS sets the bar and restarts it, TEMPO the rate (&1000: a beat a centisecond)
20 PRINT ;BEATS;" ";BEAT;" ";TEMPO :REM expect: 0 0 4096
30 REM &40 is a beat every 64 cs: after a second, the second beat of the bar
40 TEMPO &40:BEATS 8:WAIT 100:PRINT ;BEATS;" ";BEAT;" ";TEMPO :REM expect: 8 1 64
50 BEATS 3:PRINT ;BEATS;" ";BEAT :REM expect: 3 0
60 REM TEMPO 0 stops the counter (a long bar, so that the beat it stops on is not 0 by chance)
70 TEMPO &1000:BEATS 1000:WAIT 10:TEMPO 0:B%=BEAT:WAIT 10:PRINT ;B%=BEAT;" ";B%>0 :REM expect: -1 -1
80 REM Operands: all are required, and they must be numbers
90 ON ERROR PRINT REPORT$:GOTO 110
100 ENVELOPE 1,2,3 :REM expect: ',' missing
110 ON ERROR PRINT REPORT$:GOTO 130
120 VOICE 1,2 :REM expect: Type mismatch: string wanted
130 ON ERROR OFF
140 STEREO 1
150 REM expect error: ',' missing at line 140
