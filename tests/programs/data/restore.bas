10 REM RESTORE to a line, to the lines after this one, and past the last DATA
20 ON ERROR PRINT REPORT$;" /";STR$(ERL):GOTO (ERL+10)
30 DATA 1,2
40 DATA 3
50 READ a,b,c:PRINT STR$(a+b+c)                :REM expect: 6
60 RESTORE:READ a:PRINT STR$(a)                :REM expect: 1
70 RESTORE 40:READ a:PRINT STR$(a)             :REM expect: 3
80 FOR i%=1 TO 2:RESTORE 40:READ a:NEXT:PRINT STR$(a)   :REM expect: 3
90 RESTORE +1:READ a:PRINT STR$(a)             :REM expect: 4
100 DATA 4,5
110 RESTORE +0:READ a:PRINT STR$(a)            :REM expect: 7
120 DATA 7
130 RESTORE +2:READ a:PRINT STR$(a)            :REM expect: 9
140 DATA 8
150 DATA 9
160 n%=3:RESTORE +n%:READ a:PRINT STR$(a)      :REM expect: 12
170 DATA 10
180 DATA 11
190 DATA 12
200 RESTORE (30+10):READ a:PRINT STR$(a)       :REM expect: 3
210 RESTORE 50:READ a:PRINT STR$(a)            :REM expect: 4
220 RESTORE 999                                :REM expect: Cannot find line 999 /220
230 x%=35:RESTORE x%                           :REM expect: Cannot find line 35 /230
240 RESTORE 300:READ a                         :REM expect: There are no more 'DATA' statements to read /240
250 READ a                                     :REM expect: There are no more 'DATA' statements to read /250
260 RESTORE:READ a:PRINT STR$(a)               :REM expect: 1
270 RESTORE +1000:READ a                       :REM expect: There are no more 'DATA' statements to read /270
280 RESTORE DATA                               :REM expect: 'RESTORE DATA' information is not the top item on the Basic stack /280
290 RESTORE ERROR                              :REM expect: 'RESTORE ERROR' information is not the top item on the Basic stack /290
300 RESTORE 30:READ a:PROCd:READ b:PRINT STR$(a);STR$(b)   :REM expect: 9
310 REM expect: 12
320 PROCe                                      :REM expect: outer /430
330 PRINT "done"                               :REM expect: done
340 END
350 REM LOCAL DATA and RESTORE DATA end their lines: DATA keeps the rest of a line as data
360 DEF PROCd
370 LOCAL DATA
380 RESTORE 150:READ q:PRINT STR$(q)
390 RESTORE DATA
400 ENDPROC
410 DEF PROCe
420 LOCAL ERROR:ON ERROR LOCAL PRINT "local":ENDPROC
430 RESTORE ERROR:ERROR 100,"outer"
440 GOTO 330
