10 REM Joining and comparing strings: raw bytes, the shorter prefix is smaller
20 PRINT "tol"+"van"             :REM expect: tolvan
30 PRINT "x"+""                  :REM expect: x
40 PRINT ""+"y"                  :REM expect: y
50 A$="ab":B$=A$+A$+A$:PRINT B$  :REM expect: ababab
60 PRINT A$                      :REM expect: ab
70 PRINT "He said ""hi"""+"!"    :REM expect: He said "hi"!
80 PRINT ;"abc"<"abd";" ";"ab"<"abc";" ";"Z"<"a";" ";"a"="a" :REM expect: -1 -1 -1 -1
90 PRINT ;"abc">"abd";" ";"abc"="ab";" ";"abc"<>"abc";" ";""<"a" :REM expect: 0 0 0 -1
100 PRINT ;"abc">="abc";" ";"b"<="abc";" ";"b">"abc" :REM expect: -1 0 -1
110 PRINT +"plus"                :REM expect: plus
120 PRINT ;("a"+"b"="ab")+1      :REM expect: 0
