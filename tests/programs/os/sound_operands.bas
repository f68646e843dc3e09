10 REM options: -ignore -quit
20 SOUND 1,-15,100
30 REM expect error: ',' missing at line 20
