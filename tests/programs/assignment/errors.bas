10 REM the errors of assignment, each trapped and reported with its line
20 ON ERROR PRINT REPORT$;" /";STR$(ERL):GOTO (ERL+10)
30 A%="x"                       :REM expect: Type mismatch: number wanted /30
40 n%=1:n%="x"                  :REM expect: Type mismatch: number wanted /40
50 f=1:f+="x"                   :REM expect: Type mismatch: number wanted /50
60 s$=1                         :REM expect: Type mismatch: string wanted /60
70 s$="a":s$+=2                 :REM expect: Type mismatch: string wanted /70
80 s$-="a"                      :REM expect: Arithmetic operations cannot be performed on these operands /80
90 $&4000-="a"                  :REM expect: Arithmetic operations cannot be performed on these operands /90
100 A% 3                        :REM expect: '=' missing or syntax error in statement has misled interpreter /100
110 k%=0
120 k%+=1:m%=1 A%=2             :REM expect: Syntax error /120
130 IF k%<2 THEN 120            :REM expect: Syntax error /120
140 n%+=1 2                     :REM expect: Syntax error /140
150 LET n%+=1                   :REM expect: '=' missing or syntax error in statement has misled interpreter /150
160 nope(1)=1                   :REM expect: Cannot find array 'nope()' /160
170 A%=1 B%=2                   :REM expect: Syntax error /170
180 DIM d%(2,3):d%(3,0)=1       :REM expect: Array index value of 3 is out of range in reference to 'd%()' /180
190 d%(1)=1                     :REM expect: Number of array indexes in reference to 'd%()' is wrong /190
200 s$=s$ s$                    :REM expect: Syntax error /200
210 d%(1,2,3)=1                 :REM expect: Number of array indexes in reference to 'd%()' is wrong /210
220 d%(1,-1)=1                  :REM expect: Array index value of -1 is out of range in reference to 'd%()' /220
230 s$+="a" "b"                 :REM expect: Syntax error /230
240 d%()="s"                    :REM expect: Type mismatch: integer array wanted /240
250 DIM d(1):d()="s"            :REM expect: Type mismatch: floating point array wanted /250
260 DIM d$(1):d$()=1            :REM expect: Type mismatch: string array wanted /260
270 DIM e%(1,2):e%()=d%()       :REM expect: Type mismatch: arrays must have the same dimensions /270
280 d$()-="x"                   :REM expect: Arithmetic operations cannot be performed on these operands /280
290 d$()+=1                     :REM expect: Type mismatch: string wanted /290
300 d()+="x"                    :REM expect: Type mismatch: number wanted /300
310 d%()+=d()                   :REM expect: Type mismatch: number wanted /310
320 s$?1=2                      :REM expect: Type mismatch: numeric variable wanted /320
330 d$(1)?1=2                   :REM expect: Type mismatch: numeric variable wanted /330
340 $"x"="y"                    :REM expect: Type mismatch: number wanted /340
350 DIM h%(5):h%()=1,2,3,"x"    :REM expect: Type mismatch: number wanted /350
360 PRINT STR$(h%(0));STR$(h%(2));STR$(h%(3)):REM expect: 130
370 @%=d%()                     :REM expect: Type mismatch: number or string wanted /370
380 !-4=1                       :REM expect: Address is out of range /380
390 |HIMEM=1                    :REM expect: Address is out of range /390
400 $(HIMEM-2)="abc"            :REM expect: Address is out of range /400
410 s$=STRING$(65536,"a"):s$+="b" :REM expect: Character string is too long /410
420 d$()=1,2                    :REM expect: Type mismatch: string array wanted /420
430 ABS=1                       :REM expect: Syntax error /430
440 LET PROCp=1                 :REM expect: Syntax error /440
450 LET 1=2                     :REM expect: Syntax error /450
460 DIM g$(2):g$()="a","b",3            :REM expect: Type mismatch: string wanted /460
470 PROCp                       :REM expect: The dimensions of array 'loc()' have not been defined /480
480 DEF PROCp:LOCAL loc():loc(1)=2:ENDPROC
490 PRINT "done"                :REM expect: done
