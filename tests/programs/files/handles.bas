10 DIM H%(25):FOR I%=1 TO 25:H%(I%)=OPENOUT("h"+STR$I%):NEXT
20 PRINT ;H%(1);" ";H%(2);" ";H%(25) :REM expect: 254 253 230
30 CLOSE#H%(2):H%(2)=OPENIN "h1":PRINT ;H%(2) :REM expect: 253
40 CLOSE#0:CLOSE#0:H%(1)=OPENIN("h25"):PRINT ;H%(1):CLOSE#H%(1) :REM expect: 254
50 PRINT ;OPENIN "missing" :REM expect: 0
60 FOR I%=1 TO 25:H%(I%)=OPENUP("h"+STR$I%):NEXT
70 ON ERROR PRINT REPORT$:CLOSE#0:END
80 X%=OPENIN "h1" :REM expect: The maximum allowed number of files is already open at line 80
90 REM expect: Note: 25 open files have been closed at line 80
100 REM status: 1
