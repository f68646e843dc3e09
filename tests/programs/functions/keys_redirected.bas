10 REM With standard input redirected the single-key reads are refused; INKEY(-256) still answers
20 PRINT ;INKEY(-256);" ";INKEY-256                :REM expect: 250 250
30 A$=INKEY$(0)
40 REM expect error: Unsupported Basic V feature found at line 30
