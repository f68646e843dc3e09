10 REM INPUT errors are trappable: a whole array as destination, and the end of redirected input as an error of its own
20 ON ERROR PRINT REPORT$;" ";STR$(ERR);" /";STR$(ERL):GOTO (ERL+10)
30 DIM Q(2):INPUT Q()
40 REM expect: ?Type mismatch: number or string wanted 6 /30
50 INPUT A$,B
60 REM expect: ?Warning: '"' missing at line 50
65 PRINT A$;" ";STR$(B)                        :REM expect: ?quoted -4
70 INPUT LINE L$:PRINT "[";L$;"]"              :REM expect: ?[  "raw", line]
80 INPUT C
90 REM expect: ?Have reached end of input 223 /80
100 PRINT "done"                               :REM expect: done
