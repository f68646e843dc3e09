10 REM Many strings of one size freed in address order, then memory that only a merge of the
20 REM freed blocks can provide; the texts left in use are untouched.
30 N%=12000
40 DIM S$(N%)
50 FOR I%=1 TO N%:S$(I%)="s"+STR$(I%+100000):NEXT
60 FOR I%=1 TO N% STEP 2:S$(I%)="":NEXT
70 FOR I%=2 TO N% STEP 2:IF S$(I%)<>"s"+STR$(I%+100000) THEN PRINT "lost ";I%
80 NEXT
90 FOR I%=2 TO N% STEP 2:S$(I%)="":NEXT
100 A$=STRING$(60000,"y"):B$=STRING$(30000,"z")
110 PRINT ;LEN(A$);" ";LEN(B$);" ";RIGHT$(A$,2);LEFT$(B$,2)
120 S$(7)="seven":PRINT S$(7)
130 REM expect: 60000 30000 yyzz
140 REM expect: seven
