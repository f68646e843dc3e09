10 REM Variable references cached in lines that have run, made to point outside the
20 REM workspace once PAGE has moved under the program
30 AB=1.5: J%=0
40 IF J%<>1 THEN 100
50 FOR I%=LOMEM TO END: IF !I%=&3FF80000 AND !(I%-4)=0 THEN A%=I%-4: I%=END
60 NEXT
70 PAGE=16: PRINT "page moved"
80 FOR I%=LOMEM TO LOMEM+2000: IF ?I%=4 AND !(I%+1)=A% THEN !(I%+1)=&7FFFFFF0: N%+=1
90 NEXT: PRINT N%;" references"
100 J%+=1: PRINT "value ";AB
110 IF J%<3 THEN 40
120 PRINT "not reached"
130 REM expect: value 1.5
140 REM expect: page moved
150 REM expect:          2 references
160 REM expect error: value The interpreter has gone wrong at line 0 in evaluate
