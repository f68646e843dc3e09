5 DIM S$(1)
10 ON ERROR PRINT REPORT$:IF ERL=10 THEN END ELSE GOTO (ERL+10)
20 PROCnone(1):REM expect: There are too many parameters in the call to 'PROCnone'
30 PROCtwo(1):REM expect: There are not enough parameters in the call to 'PROCtwo'
40 PROCtwo(1,2,3):REM expect: There are too many parameters in the call to 'PROCtwo'
50 PROCtwo:REM expect: There are not enough parameters in the call to 'PROCtwo'
60 PROCtwo(1,):REM expect: Syntax error
70 PROCtwo("a",1):REM expect: Type mismatch: number wanted for PROC/FN parameter no. 1
80 PROCtwo(1,"b"):REM expect: Type mismatch: number wanted for PROC/FN parameter no. 2
90 PROCstr(1):REM expect: Type mismatch: string wanted for PROC/FN parameter no. 1
100 PROCtwo(1 2):REM expect: ',' or ')' expected
110 PROCmissing:REM expect: Cannot find procedure 'PROCmissing'
120 X=FNmissing:REM expect: Cannot find function 'FNmissing'
130 X=PROCtwo(1,2):REM expect: PROCs cannot be used as functions
140 FNsq(2):REM expect: Functions cannot be used as PROCs
150 ENDPROC:REM expect: ENDPROC encountered outside a PROC
160 =1:REM expect: '=' (function return) encountered outside a function
170 LOCAL X:REM expect: LOCAL found outside a PROC or FN
180 LOCAL ERROR:PRINT "accepted outside":REM expect: accepted outside
185 LOCAL DATA
190 PROCinc(1):REM expect: Syntax error
200 PROCinc(y+1):REM expect: Parameter no. 1 is not a valid 'RETURN' parameter
210 PRINT FNsq(1,2):REM expect: There are too many parameters in the call to 'FNsq'
220 PRINT FNsq():REM expect: Syntax error
230 PRINT FNsq:REM expect: There are not enough parameters in the call to 'FNsq'
240 PROCone(1,2):REM expect: There are too many parameters in the call to 'PROCone'
250 PROCone("x"):REM expect: Type mismatch: number wanted for PROC/FN parameter no. 1
260 PROCarr(1):REM expect: Type mismatch: number wanted for PROC/FN parameter no. 1
270 PROCarr(S$()):REM expect: Type mismatch: number wanted for PROC/FN parameter no. 1
280 PROCstr(S$()):REM expect: Type mismatch: string wanted for PROC/FN parameter no. 1
290 PROCtwo(1,2) X:REM expect: Syntax error
300 Q%=7:X=FNlocalend:REM expect: ENDPROC encountered outside a PROC
310 PRINT ;Q%:REM expect: 7
320 END
1000 DEF PROCnone:ENDPROC
1010 DEF PROCtwo(a,b):ENDPROC
1020 DEF PROCstr(a$):ENDPROC
1030 DEF FNsq(x)=x*x
1040 DEF PROCinc(RETURN v):v=v+1:ENDPROC
1050 DEF PROCone(i%):ENDPROC
1060 DEF PROCarr(a()):ENDPROC
1070 DEF FNlocalend:LOCAL Q%:Q%=1:ENDPROC
1080 GOTO 310
