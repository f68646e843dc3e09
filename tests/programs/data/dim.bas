10 REM DIM: arrays, byte blocks in the heap, in memory and on the stack, and their errors
20 ON ERROR PRINT REPORT$;" /";STR$(ERL):GOTO (ERL+10)
30 DIM a(3),b%(1,2),c$(2):PRINT STR$(DIM(a(),1));STR$(DIM(b%(),2));" <";c$(2);">"   :REM expect: 32 <>
40 x=0:y=0:z=0:DIM x -1:DIM y 0:DIM z 0:PRINT STR$(y-x);" ";STR$(z-y)   :REM expect: 0 4
50 DIM B% -1:PRINT STR$(B%=END)                   :REM expect: -1
60 DIM p% 16:q%=p%:DIM p%!8 100:PRINT STR$(p%=q%);" ";STR$(p%!8>p%+16)   :REM expect: -1 -1
70 DIM m1 3,m2%(2),A% 4:m2%(2)=1:PRINT STR$(A%>m1)   :REM expect: -1
75 C%=A%:DIM A%!0 10:PRINT STR$(A%=C%);" ";STR$(!A%>A%)  :REM expect: -1 -1
80 PROCbl:g1=g:PROCbl:PRINT STR$(g1=g);" ";STR$(g>END AND g<HIMEM)   :REM expect: -1 -1
90 PROCla:PROCla                                  :REM expect: 7
100 REM expect: 7
110 la(1)=1                                       :REM expect: The dimensions of array 'la()' have not been defined /110
120 PROCdl:PROCbl:PRINT STR$(la(2));" ";STR$(la(1)) :REM expect: 3 0
125 PROClp                                        :REM expect: 4 1
130 DIM qq!8 100                                  :REM expect: Cannot find variable 'qq' /130
140 DIM x -2                                      :REM expect: Dimension of array 'x)' is negative /140
150 DIM a(3)                                      :REM expect: Array 'a()' has already been created /150
160 DIM s$ 10                                     :REM expect: Type mismatch: numeric variable wanted /160
170 DIM 5                                         :REM expect: Variable name expected /170
180 DIM b LOCAL 20                                :REM expect: LOCAL found outside a PROC or FN /180
190 DIM nb%(2,-1)                                 :REM expect: Dimension of array 'nb%()' is negative /190
200 DIM nb%(2):nb%(2)=5:PRINT STR$(nb%(2))        :REM expect: 5
205 PROCla:PROCbl                                  :REM expect: 7
210 PROCneg                                       :REM expect: Dimension of array 't)' is negative /300
220 DIM m1 3 4                                    :REM expect: Syntax error /220
230 DIM big 2000000000
240 REM expect error: There is not enough memory to create a byte array at line 230
280 DEF PROCbl:LOCAL t:DIM t LOCAL 20:g=t:?t=5:t?20=6:ENDPROC
290 DEF PROCla:LOCAL la():DIM la(3):la(3)=7:PRINT STR$(la(3)):ENDPROC
295 DEF PROCdl:DIM la(2):la(2)=3:ENDPROC
296 DEF PROClp:LOCAL lp():REPEAT:DIM lp(3):UNTIL TRUE:lp(2)=4:PROCbl:lp(1)=1:PRINT STR$(lp(2));" ";STR$(lp(1)):ENDPROC
300 DEF PROCneg:LOCAL t:DIM t LOCAL -1:ENDPROC
310 GOTO 220
