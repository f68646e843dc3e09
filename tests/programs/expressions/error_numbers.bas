10 REM Each trappable error of expressions, assignment, DIM, DATA and SWAP, with its ERR
20 ON ERROR PRINT REPORT$;" ";STR$(ERR);" /";STR$(ERL):GOTO (ERL+10)
30 PRINT 1+                              :REM expect: Syntax error 16 /30
40 PRINT "a"+1                           :REM expect: Type mismatch: number wanted 6 /40
50 PRINT 1+"a"                           :REM expect: Type mismatch: string wanted 6 /50
60 DIM A(2),B(3),M(1,2),A%(2)
70 PRINT A().1                           :REM expect: Type mismatch: array wanted 6 /70
80 PRINT A()+1+"x"                       :REM expect: Arithmetic operations cannot be performed on these operands 0 /80
90 s$="a":PRINT s$?1                     :REM expect: Type mismatch: numeric variable wanted 6 /90
100 PRINT nosuch                         :REM expect: Cannot find variable 'nosuch' 26 /100
110 PRINT nosuch(1)                      :REM expect: Cannot find array 'nosuch()' 14 /110
120 PROCloc                              :REM expect: The dimensions of array 'la()' have not been defined 14 /900
130 PRINT A(3)                           :REM expect: Array index value of 3 is out of range in reference to 'A()' 15 /130
140 PRINT M(1)                           :REM expect: Number of array indexes in reference to 'M()' is wrong 15 /140
150 PRINT (1 2)                         :REM expect: ')' missing 27 /150
160 PRINT ?-1                            :REM expect: Address is out of range 0 /160
170 PRINT A()+B()                        :REM expect: Type mismatch: arrays must have the same dimensions 6 /170
180 PRINT 65536*32768                    :REM expect: Number is out of range 20 /180
190 PRINT 1 DIV 0                        :REM expect: Division by zero 18 /190
200 PRINT &80000000 MOD -1               :REM expect: Floating point exception 20 /200
210 PRINT LEN(STRING$(65536,"a")+"b")    :REM expect: Character string is too long 19 /210
220 PRINT A%().A()                       :REM expect: Type mismatch: floating point array wanted 6 /220
230 PRINT A().A%()                       :REM expect: Type mismatch: integer array wanted 6 /230
240 PRINT M().M()                        :REM expect: Type mismatch: cannot perform matrix multiplication on these arrays 6 /240
250 DIM C(1;2)                           :REM expect: ',' or ')' expected 27 /250
260 DIM D(-1)                            :REM expect: Dimension of array 'D()' is negative 10 /260
270 DIM E(1,1,1,1,1,1,1,1,1,1,1)         :REM expect: Array 'E()' has too many dimensions 10 /270
280 DIM A(1)                             :REM expect: Array 'A()' has already been created 10 /280
290 A% 1                                 :REM expect: '=' missing or syntax error in statement has misled interpreter 4 /290
300 PROClomem                            :REM expect: LOMEM cannot be changed in a PROC or FN 0 /920
310 PROChimem                            :REM expect: HIMEM cannot be changed in a PROC, FN or any other program structure 0 /940
320 PTR=0                                :REM expect: '#' missing 45 /320
330 MID$(s$)="x"                         :REM expect: ',' missing 27 /330
340 PRINT A()                            :REM expect: Type mismatch: number or string wanted 6 /340
350 DIM S$(1):S$()=1                     :REM expect: Type mismatch: string array wanted 6 /350
360 A%()="x"                             :REM expect: Type mismatch: integer array wanted 6 /360
370 A()="x"                              :REM expect: Type mismatch: floating point array wanted 6 /370
380 DIM 5                                :REM expect: Variable name expected 0 /380
390 DIM x LOCAL 4                        :REM expect: LOCAL found outside a PROC or FN 12 /390
400 RESTORE ERROR                        :REM expect: 'RESTORE ERROR' information is not the top item on the Basic stack 0 /400
410 RESTORE DATA                         :REM expect: 'RESTORE DATA' information is not the top item on the Basic stack 42 /410
420 RESTORE 5000                         :REM expect: Cannot find line 5000 41 /420
430 SWAP s$,A%                           :REM expect: Type mismatch: cannot swap variables or arrays of different types 0 /430
440 SWAP A%                              :REM expect: ',' missing 27 /440
450 RESTORE 1000:READ q$                 :REM expect: '"' missing 9 /450
460 RESTORE 1030:READ q                  :REM expect: There are no more 'DATA' statements to read 0 /460
470 RESTORE 1020:READ A()               :REM expect: Type mismatch: number or string wanted 6 /470
480 READ 5                               :REM expect: Syntax error 16 /480
490 SWAP 1,2                             :REM expect: Syntax error 16 /490
500 SWAP A%,2                            :REM expect: Syntax error 16 /500
510 RESTORE 1010:READ q                  :REM expect: Syntax error in expression 0 /510
520 PRINT "done"                         :REM expect: done
530 END
900 DEF PROCloc:LOCAL la():la(1)=1:ENDPROC
910 GOTO 130
920 DEF PROClomem:LOMEM=LOMEM:ENDPROC
930 GOTO 310
940 DEF PROChimem:HIMEM=HIMEM:ENDPROC
950 GOTO 320
1000 DATA "open
1010 DATA ,
1020 DATA 5
1030 REM no DATA from here on
