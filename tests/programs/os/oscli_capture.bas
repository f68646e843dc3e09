10 REM OSCLI ... TO: a line longer than 65535 characters fills several elements, the standard
20 REM error stream is not captured, a failing command's status is RETCODE, any array shape
30 DIM b$(3)
40 OSCLI "head -c 70000 /dev/zero | tr '\0' 'a'; echo; echo b" TO b$(),n%
50 PRINT ;n%;" ";LEN b$(1);" ";LEN b$(2);" ";b$(3)             :REM expect: 3 65535 4465 b
55 REM the command's standard error goes where Tolvan's does, not into the array:
60 OSCLI "echo err >&2; echo out" TO b$(),n%:PRINT ;n%;" ";b$(1)  :REM expect: err
65 REM expect: 1 out
70 OSCLI "echo partial; exit 3" TO b$(),n%:PRINT ;n%;" ";RETCODE;" ";b$(1)  :REM expect: 1 3 partial
80 DIM c$(2,2):OSCLI "seq 1 10" TO c$(),n%:PRINT ;n%;" ";c$(2,2);" ";c$(1,0) :REM expect: 8 8 3
90 n%=-1:OSCLI "printf ''" TO c$(),n%:PRINT ;n%;" [";c$(1,0);"]"  :REM expect: 0 []
100 OSCLI "*echo via OSCLI"                                      :REM expect: via OSCLI
110 ON ERROR PRINT REPORT$;" ";ERL:END
120 OSCLI "echo x" TO b$(),s$
130 REM expect: Type mismatch: numeric variable wanted 120
