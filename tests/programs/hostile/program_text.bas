10 REM PAGE moved under the running program: the heap now overlays the lines still to run,
20 REM and pokes there change what they print and then what they do
30 PRINT "before"
40 PAGE=16
50 PRINT PAGE, TOP, LOMEM
60 FOR I%=LOMEM TO LOMEM+2000: IF ?(I%-1)=34 AND !I%=&4B52414D AND M%=0 THEN M%=I%
70 NEXT
80 FOR I%=LOMEM TO LOMEM+2000: IF ?(I%-1)=34 AND !I%=&4F434553 AND S%=0 THEN S%=I%
90 NEXT
100 $M%="POKE": ?(M%+4)=ASC"D"
110 PRINT "MARKER"
120 PRINT ~?(S%+8): ?(S%+8)=&7F
130 PRINT "SECOND"
140 PRINT "not reached"
150 REM expect: before
160 REM expect:         16        20        28
170 REM expect: POKEDR
180 REM expect:         CC
190 REM expect error: The interpreter has gone wrong at line 0 in statement
