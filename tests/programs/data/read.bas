10 REM READ: blanks, quotes, expressions, every kind of place, and the errors of items
20 ON ERROR PRINT REPORT$;" /";STR$(ERL):GOTO (ERL+10)
30 DATA  abc  ,"x,y",1+2
40 READ A$,B$,C:PRINT "[";A$;"][";B$;"] ";STR$(C)   :REM expect: [abc  ][x,y] 3
50 DATA "ab""cd",  "q" junk , 7
60 READ D$,E$,F%:PRINT D$;" ";E$;" ";STR$(F%)       :REM expect: ab q 7
70 X=4:DATA 99
80 DATA X+1,-2.5,&10,3.7,2E1
90 READ G,H,I%,J%,K:PRINT STR$(G);" ";STR$(H);" ";STR$(I%);" ";STR$(J%);" ";STR$(K)   :REM expect: 5 -2.5 16 3 20
100 DATA 1 2, 300, 1.5, 2.25, str, word ,5
110 DIM B% 31:READ L%,B%?0,B%!4,|(B%+8):PRINT STR$(L%);" ";STR$(B%?0);" ";STR$(B%!4);" ";STR$(|(B%+8))   :REM expect: 1 44 1 2.25
120 READ $(B%+16),M$,N$:PRINT $(B%+16);"|";M$;"|";N$;"|";STR$(B%?19)   :REM expect: str|word |5|13
130 DATA ,"",
140 READ O$,P$,Q$:PRINT "<";O$;"><";P$;"><";Q$;">"  :REM expect: <><><>
150 DATA  "  lead", trail  ,z
160 DIM R$(2):READ R$(1),R$(2),R$(0):PRINT "<";R$(1);"><";R$(2);">" :REM expect: <  lead><trail  >
170 READ                                            :REM a READ with no places reads nothing
172 DATA FNr,3,4,FNs,FNr,5
174 READ a,b,c:PRINT STR$(a);" ";STR$(b);" ";STR$(c)   :REM expect: 30 4 51
176 DATA 1/0,1/0,1/0,1/0,1/0,1/0,1/0,1/0,1/0,1/0,1/0,1/0,42
178 n%=0:REPEAT:v=FNsafe:n%+=1:UNTIL v<>-1 OR n%>20:PRINT STR$(v);" ";STR$(n%)   :REM expect: 42 13
180 DATA 6,"s",,8
190 READ S:PRINT STR$(S)                            :REM expect: 6
200 READ S                                          :REM expect: Type mismatch: number wanted /200
210 READ S                                          :REM expect: Syntax error in expression /210
220 READ S:PRINT STR$(S)                            :REM expect: 8
230 DATA "open
240 READ T$                                         :REM expect: '"' missing /240
250 DIM Y%(2):RESTORE 180:READ Y%()                :REM expect: Type mismatch: number or string wanted /250
260 READ 5                                          :REM expect: Syntax error /260
270 RESTORE 80:READ T,                              :REM expect: Syntax error /270
280 DATA 1/0
290 RESTORE 280:READ U                              :REM expect: Division by zero /290
300 DATA 1/0,1/0,1/0,1/0,1/0,1/0,1/0,1/0,1/0,1/0,1/0,1/0,42
310 RESTORE 300:k%=0:ON ERROR k%+=1:IF k%<20 THEN GOTO 320 ELSE PRINT "stuck":END
320 READ V:PRINT STR$(V);" ";STR$(k%)               :REM expect: 42 12
330 ON ERROR PRINT REPORT$;" /";STR$(ERL):GOTO (ERL+10)
340 READ W$                                         :REM expect: There are no more 'DATA' statements to read /340
350 PRINT "done"                                    :REM expect: done
360 END
390 REM items that call functions which READ in their turn
400 DEF FNr:LOCAL q:READ q:=q*10
410 DEF FNs:LOCAL q:READ q:=q+1
420 DEF FNsafe
430 LOCAL ERROR:ON ERROR LOCAL =-1
440 READ q
450 =q
