10 REM TRACE GOTO shows every branch taken, TRACE FN/PROC the calls; TRACE ON adds the lines;
20 REM TRACE TO sends it all to a file until TRACE CLOSE; TRACE OFF keeps the call trace on error
30 TRACE GOTO:GOTO 50
40 PRINT "never"
50 GOSUB 200:TRACE GOTO OFF
60 PRINT
70 REM expect: [30->50][50->200][200->50]
80 TRACE FN:X=FNf:TRACE PROC OFF:PRINT "|"
90 REM expect: ==>FNf FNf--> |
100 TRACE TO "t.txt":TRACE ON:TRACE PROC ON:PROCp
110 TRACE CLOSE:PROCp:TRACE OFF:PRINT "|"
120 REM expect: ==>PROCp PROCp--> |
130 *cat t.txt
140 PRINT
150 REM expect: ==>PROCp PROCp--> [110]
160 PROCfail
170 REM expect: Division by zero at line 230 in PROCfail
180 REM expect: PROC/FN call trace:
190 REM expect error:   PROCfail was called from line 160
200 RETURN
210 DEF FNf=1
220 DEF PROCp:ENDPROC
230 DEF PROCfail:X=1/0
