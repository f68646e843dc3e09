10 REM With standard input redirected the single-key reads take its bytes (keys_redirected.in:
20 REM "ab" and nothing after); at its end INKEY gives -1 and INKEY$ "" without waiting, and
30 REM GET and GET$ raise the end-of-input error, which ON ERROR traps
40 PRINT ;INKEY(-256);" ";INKEY-256                :REM expect: 250 250
50 PRINT ;GET;" ";INKEY$(0);" ";INKEY(0);" [";INKEY$(0);"]"  :REM expect: 97 b -1 []
60 T%=TIME:PRINT ;INKEY(500);" ";TIME-T%<400        :REM expect: -1 -1
70 ON ERROR PRINT REPORT$;" ";ERR;" ";ERL:GOTO 90
80 A$=GET$
90 ON ERROR PRINT REPORT$;" ";ERR;" ";ERL:END
100 A%=GET
110 REM expect: Have reached end of input 223 80
120 REM expect: Have reached end of input 223 100
