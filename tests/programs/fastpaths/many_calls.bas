10 REM More PROC calls with expressions for arguments than the decoded forms have room for: the
20 REM forms are dropped while a call's arguments are being decoded, and every call still binds
30 REM what it was given. The program writes that program and runs it.
40 REM options: -size 2000000 -quit
50 F%=OPENOUT "calls"
60 BPUT#F%,"S%=0:FOR J%=1 TO 3"
70 FOR K%=1 TO 3000
80 BPUT#F%,"PROCp(I%*"+STR$(K%+2)+"+"+STR$K%+"*3-S% DIV 7+(I%+"+STR$K%+")*2,"+STR$K%+".5*2-I%,J%)"
90 NEXT
100 BPUT#F%,"NEXT:PRINT S%;"" "";I%:END"
110 BPUT#F%,"DEF PROCp(a%,b,j%):S%=S%+a% MOD 1000+INT(b) MOD 7+j%:I%=I%+1:ENDPROC"
120 CLOSE#F%
130 CHAIN "calls"
140 REM expect:    4232880 9000
