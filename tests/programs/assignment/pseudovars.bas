10 REM HIMEM, LOMEM, PAGE, TIME, TIME$, FILEPATH$, PTR#, EXT# and @% on the left
20 ON ERROR PRINT REPORT$;" /";STR$(ERL):GOTO (ERL+10)
30 H%=HIMEM:HIMEM=H%-1024:PRINT STR$(H%-HIMEM)   :REM expect: 1024
40 HIMEM=H%-2001:PRINT STR$(H%-HIMEM)            :REM expect: 2000
50 HIMEM=H%:PRINT STR$(HIMEM=H%)                 :REM expect: -1
60 HIMEM=H%+4                                    :REM expect: Value of HIMEM must be in the range END to end of the Basic workspace at line 60
70 HIMEM=END+1000                                :REM expect: Value of HIMEM must be in the range END to end of the Basic workspace at line 70
80 PRINT STR$(HIMEM=H%)                          :REM expect: -1
90 PROCh                                         :REM expect: HIMEM cannot be changed in a PROC, FN or any other program structure /900
100 FOR i%=1 TO 1:HIMEM=H%:NEXT                  :REM expect: HIMEM cannot be changed in a PROC, FN or any other program structure /100
110 LOMEM=0                                      :REM expect: Value of LOMEM must be in the range TOP to end of the Basic workspace at line 110
120 LOMEM=HIMEM                                  :REM expect: Value of LOMEM must be in the range TOP to end of the Basic workspace at line 120
130 PROCl                                        :REM expect: LOMEM cannot be changed in a PROC or FN /920
140 A%=5:x=1:L%=LOMEM+4000:LOMEM=L%:PRINT STR$(A%);" ";STR$(LOMEM-L%)   :REM expect: 5 0
150 PRINT x                                      :REM expect: Cannot find variable 'x' /150
160 LOMEM=TOP:y=2:PRINT STR$(LOMEM>=TOP);" ";STR$(y)   :REM expect: -1 2
170 PAGE=-1                                      :REM expect: Value of PAGE must lie in the Basic workspace at line 170
180 PAGE=&7FFFFFFF                               :REM expect: Value of PAGE must lie in the Basic workspace at line 180
190 TIME=0:T%=TIME:PRINT STR$(T%>=0 AND T%<100)  :REM expect: -1
200 TIME=123456:T%=TIME:PRINT STR$(T%>=123456 AND T%<123556)   :REM expect: -1
210 TIME$=5                                      :REM expect: Type mismatch: string wanted /210
220 FILEPATH$="lib/":PRINT FILEPATH$             :REM expect: lib/
230 FILEPATH$="":PRINT "<";FILEPATH$;">"         :REM expect: <>
240 FILEPATH$=1                                  :REM expect: Type mismatch: string wanted /240
250 PTR=1                                        :REM expect: '#' missing /250
260 EXT 1=1                                      :REM expect: '#' missing /260
270 F%=OPENOUT "f.dat":BPUT#F%,65:BPUT#F%,66:BPUT#F%,67:PTR#F%=1:BPUT#F%,90:PRINT STR$(PTR#F%):CLOSE#F%   :REM expect: 2
280 F%=OPENIN "f.dat":PRINT CHR$BGET#F%;CHR$BGET#F%;CHR$BGET#F%:CLOSE#F%   :REM expect: AZC
290 PTR#F% 1                                     :REM expect: '=' missing or syntax error in statement has misled interpreter /290
300 @%="F8.2":PRINT STR$~(@%)                    :REM expect: 20208
310 @%="Q":PRINT STR$~(@%)                       :REM expect: 20208
320 @%="+G10,3":PRINT STR$~(@%)                  :REM expect: 8100030A
330 @%="":PRINT STR$~(@%)                        :REM expect: 8000030A
340 @%="e":PRINT STR$~(@%)                       :REM expect: 8001030A
350 @%="12.":PRINT STR$~(@%)                     :REM expect: 1030C
360 @%="5x":@%="F.":@%="1,a":PRINT STR$~(@%)     :REM expect: 2030C
370 @%=&90A:@%+=1.5:PRINT STR$~(@%)              :REM expect: 90B
380 @%-=1:PRINT STR$~(@%)                        :REM expect: 90A
390 @%=2.9:PRINT STR$(@%):@%=&90A                :REM expect: 2
400 a$="HELLO":LEFT$(a$,0)="J":PRINT a$          :REM expect: JELLO
410 a$="HELLO":MID$(a$,2)="XYZ":PRINT a$         :REM expect: HXYZO
420 a$="HELLO":RIGHT$(a$)="ABCDEFG":PRINT a$     :REM expect: HELLO
430 a$="HELLO":RIGHT$(a$,2)="XYZ":PRINT a$       :REM expect: HELXY
440 a$="HELLO":LEFT$(a$)="ab":PRINT a$           :REM expect: abLLO
450 a$="HELLO":LEFT$(a$,-1)="abcdefgh":PRINT a$  :REM expect: abcde
460 a$="HELLO":MID$(a$,0,2)="xyz":PRINT a$       :REM expect: xyLLO
470 a$="HELLO":MID$(a$,6)="x":PRINT a$           :REM expect: HELLO
480 a$="HELLO":MID$(a$,5,9)="xyz":PRINT a$       :REM expect: HELLx
490 a$="HELLO":RIGHT$(a$,0)="x":RIGHT$(a$,-2)="y":PRINT a$   :REM expect: HELLO
500 a$="HELLO":RIGHT$(a$,3)="x":PRINT a$         :REM expect: HELLx
510 DIM B% 20:$B%="HELLO":MID$($B%,2,1)="a":RIGHT$($B%,1)="!":PRINT $B%   :REM expect: HaLL!
520 DIM s$(1):s$(1)="abc":LEFT$(s$(1),1)="X":PRINT s$(1)   :REM expect: Xbc
530 LEFT$(n%)="x"                                :REM expect: Type mismatch: string wanted /530
540 MID$(a$)="x"                                 :REM expect: ',' missing /540
550 LEFT$(a$)=5                                  :REM expect: Type mismatch: string wanted /550
560 LEFT$(a$)"x"                                 :REM expect: '=' missing or syntax error in statement has misled interpreter /560
570 RIGHT$(a$)="x" 1                             :REM expect: Syntax error /570
580 LEFT$(2)="x"                                 :REM expect: Syntax error /580
590 PRINT "done"                                 :REM expect: done
600 END
900 DEF PROCh:HIMEM=HIMEM:ENDPROC
910 GOTO 100
920 DEF PROCl:LOMEM=LOMEM:ENDPROC
930 GOTO 140
