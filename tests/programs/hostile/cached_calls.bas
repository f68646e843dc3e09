10 REM Cached PROC references used again after PAGE has moved under the program: the records
20 REM they point at still work until they are poked
30 J%=0
40 IF J%<>1 THEN 100
50 PAGE=16: PRINT "page moved"
60 FOR I%=LOMEM TO LOMEM+3000 STEP 4: IF !I%=&70717ACD AND N%=0 THEN N%=I%
70 NEXT
80 FOR I%=LOMEM TO LOMEM+3000 STEP 4: IF !I%=N% AND R%=0 THEN R%=I%-8
90 NEXT
100 J%+=1: PROCzqpr(J%)
110 IF J%=2 THEN !(R%+4)=99
120 IF J%<3 THEN 40
130 PRINT "not reached"
140 DEF PROCzqpr(N%): PRINT "PROCzqpr ";N%: ENDPROC
150 REM expect: PROCzqpr 1
160 REM expect: page moved
170 REM expect: PROCzqpr 2
180 REM expect error: The interpreter has gone wrong at line 0 in evaluate
