10 REM The body of a WHILE may follow its condition with no ':' between them
20 i%=0
30 WHILE i%<3 i%+=1
40 ENDWHILE
50 PRINT i%                                    :REM expect:          3
60 j%=0:WHILE j%<4 j%+=1:PRINT "j";j%;:ENDWHILE:PRINT
70 REM expect: j1j2j3j4
80 k%=0:WHILE k%<2 PRINT "k";:k%+=1:ENDWHILE:PRINT
90 REM expect: kk
100 WHILE FALSE PRINT "never":ENDWHILE:PRINT "skipped"    :REM expect: skipped
110 s$="":WHILE LEN s$<3 s$+="x":ENDWHILE:PRINT s$          :REM expect: xxx
