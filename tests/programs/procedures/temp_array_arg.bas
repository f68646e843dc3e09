10 REM An array expression cannot stand for an array formal: its storage would not outlive the call
20 DIM A(2):A(1)=3
30 PROCa(A())
40 REM expect: 3
50 PROCa(A()+1)
60 DEF PROCa(x()):PRINT ;x(1):ENDPROC
70 REM expect error: Unsupported Basic V feature found at line 50
