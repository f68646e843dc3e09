10 REM A program that pokes the records of a procedure between its calls and the saves of its
20 REM LOCALs and parameters on the stack while it runs: each call and each ENDPROC follows
30 REM what the memory holds then, as a call made for the first time would.
40 qzv%=0:b%=54321:c=1.5:PROCzq(1)
50 FOR I%=LOMEM TO END-4:IF !I%=&25767A71 THEN N%=I%
60 IF !I%=&00717ACD THEN M%=I%
70 NEXT
80 FOR I%=LOMEM TO END-4 STEP 4:IF !I%=N% THEN V%=I%+12
90 IF !I%=M% THEN R%=I%-8
100 NEXT
110 F%=!(!(R%+20)+12)
120 !(F%+8)=V%:PROCzq(2):PRINT "after: ";qzv%
130 a%=-1:PROCs(1,12345):PRINT "after: ";a%;" ";b%;" ";c
140 PROCs(2,12345):PRINT "after: ";a%;" ";b%;" ";c
150 ON ERROR PRINT REPORT$:END
160 !(!(R%+20)+4)=2:PROCzq(3)
170 END
200 DEF PROCzq(fz%)
210 PRINT ;fz%;" ";qzv%
220 ENDPROC
230 DEF PROCs(k%,a%)
240 LOCAL b%,c
250 FOR J%=HIMEM-400 TO HIMEM-8 STEP 4:IF !J%=54321 THEN S%=J%
260 NEXT
270 IF k%=1 THEN !S%=77:!(S%+60)=88
280 IF k%=2 THEN !(S%-8)=3:!S%=0:!(S%+4)=&3FF80000:!(S%-28)=2
290 ENDPROC
1000 REM expect: 1 0
1010 REM expect: 0 2
1020 REM expect: after: 0
1030 REM expect: after: 88 77 1.5
1040 REM expect: after: 88 0 0
1050 REM expect: 0 3
1060 REM expect error: The interpreter has gone wrong at line 220 in stack
