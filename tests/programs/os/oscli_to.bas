10 REM OSCLI ... TO captures the output lines from element 1; element 0 is emptied
20 DIM a$(10):a$(0)="keep":a$(5)="old"
30 OSCLI "printf 'one\n\ntwo  \r\n\rthree'" TO a$(),n%
40 PRINT ;n% :REM expect: 4
50 PRINT "[";a$(0);"]" :REM expect: []
60 PRINT a$(1);"|";a$(2);"|";a$(3);"|";a$(4);"|";a$(5);"|" :REM expect: one||two|three||
70 DIM b$(2):OSCLI "seq 1 5" TO b$(),m%
80 PRINT ;m%;" ";b$(1);" ";b$(2) :REM expect: 2 1 2
90 OSCLI "echo x" TO b$()
100 PRINT b$(1);" ";b$(2);"." :REM expect: x .
110 OSCLI "true" TO b$(),m%:PRINT ;m% :REM expect: 0
120 DIM c(3)
130 OSCLI "echo x" TO c()
140 REM expect error: Type mismatch: string array wanted at line 130
