10 REM A reply longer than the input buffer is cut there; the rest of that line used to be taken
20 REM as the next reply.
30 INPUT LINE A$
40 INPUT LINE B$
50 PRINT LEN(A$);" ";B$
60 REM expect: ??      1024 second
