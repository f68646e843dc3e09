10 PRINT 1;2 :REM expect:          12
20 PRINT ;1;2 :REM expect: 12
30 PRINT 1,2 :REM expect:          1         2
40 PRINT "AB",1 :REM expect: AB                 1
50 PRINT "AB";"CD" :REM expect: ABCD
60 PRINT "AB" "CD" :REM expect: ABCD
70 PRINT 1 2 :REM expect:          1         2
80 PRINT "x", :REM expect: x         
90 PRINT "A";:PRINT "B" :REM expect: AB
100 PRINT "A"'"B" :REM expect: A
110 REM expect: B
120 PRINT ' :REM expect: 
130 REM expect: 
140 PRINT :REM expect: 
150 PRINT "";
160 PRINT -1;" ";-2 :REM expect:         -1 -2
170 PRINT "abc";1 :REM expect: abc1
180 A$="str":PRINT A$,A$ :REM expect: str       str
190 PRINT "AB";:PRINT ,"C" :REM expect: AB        C
