10 REM TIME counts centiseconds from start-up or from the last TIME=; TIME$= is ignored
20 TIME=0:WAIT 5:T%=TIME
30 PRINT ;T%>=5 AND T%<1000 :REM expect: -1
40 TIME=123456:T%=TIME:PRINT ;T%>=123456 AND T%<124000 :REM expect: -1
50 TIME$="Mon,01 Jan 2001.00:00:00":T%=TIME:PRINT ;T%>=123456 AND T%<124000 :REM expect: -1
60 T%=TIME:WAIT 0:WAIT -5:PRINT ;TIME-T%<100 :REM expect: -1
