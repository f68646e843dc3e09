10 REM Temporaries are released as they are used: long loops of joins and array sums keep working
20 DIM A(99),B(99),S$(9),T$(9)
30 FOR I%=0 TO 99:A(I%)=I%:NEXT
40 FOR I%=1 TO 20000:B()=A()+(A()*2)-(1-A()):NEXT
50 PRINT ;B(0);" ";B(1);" ";B(99)                   :REM expect: -1 3 395
60 FOR I%=1 TO 20000:S$="abc"+"def"+"ghi":T$=S$+S$:NEXT
70 PRINT T$                                       :REM expect: abcdefghiabcdefghi
80 C%=0:FOR I%=1 TO 20000:IF "x"+"y"="xy" AND "p"+"q"<"pr" THEN C%=C%+1
90 NEXT
100 PRINT ;C%                                     :REM expect: 20000
110 U$="":FOR I%=1 TO 30000:U$=U$+"ab":NEXT:PRINT ;LEN(U$) :REM expect: 60000
120 FOR I%=0 TO 9:S$(I%)="s"+STR$(I%):NEXT
130 FOR I%=1 TO 5000:T$()="<"+(S$()+">")+S$():NEXT
140 PRINT T$(0);" ";T$(9)                         :REM expect: <s0>s0 <s9>s9
