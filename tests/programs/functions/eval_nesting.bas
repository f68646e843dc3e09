10 REM EVAL: errors of the text it is given, and ten nested EVALs at most
20 ON ERROR PRINT REPORT$;" ";ERR:GOTO (ERL+10)
30 PRINT EVAL("")
40 PRINT EVAL("1+")
50 PRINT EVAL("1:2")
60 PRINT EVAL(7)
70 PRINT EVAL("""ab""+""c""");" ";EVAL("LEN ""abc""");EVAL("  7  ")
80 A%=3:PRINT EVAL("A%*EVAL(""A%+1"")")
90 DIM E$(11):E$(0)="42":FOR I%=1 TO 11:E$(I%)="EVAL E$("+STR$(I%-1)+")":NEXT
100 PRINT EVAL E$(9)
110 PRINT EVAL E$(10)
120 REM expect: Syntax error 16
130 REM expect: Syntax error 16
140 REM expect: Syntax error 16
150 REM expect: Type mismatch: string wanted 6
160 REM expect: abc 37
170 REM expect:         12
180 REM expect:         42
190 REM expect error: Expression is too complex to evaluate at line 110
