10 REM SWAP of every pairing of places
20 ON ERROR PRINT REPORT$;" /";STR$(ERL):GOTO (ERL+10)
30 a%=5:b=2.7:SWAP a%,b:PRINT STR$(a%);" ";STR$(b)          :REM expect: 2 5
40 A%=1:B%=2:SWAP A%,B%:PRINT STR$(A%);STR$(B%)             :REM expect: 21
50 x=1.5:y=-2.25:SWAP x,y:PRINT STR$(x);" ";STR$(y)         :REM expect: -2.25 1.5
60 DIM M% 31:M%?0=200:n%=-1:SWAP M%?0,n%:PRINT STR$(M%?0);" ";STR$(n%)   :REM expect: 255 200
70 M%!4=7:|(M%+8)=0.5:SWAP M%!4,|(M%+8):PRINT STR$(M%!4);" ";STR$(|(M%+8))   :REM expect: 0 7
80 DIM e%(2),f(2):e%(1)=3:f(2)=9.9:SWAP e%(1),f(2):PRINT STR$(e%(1));" ";STR$(f(2))   :REM expect: 9 3
90 s$="left":t$="right":SWAP s$,t$:PRINT s$;" ";t$          :REM expect: right left
100 DIM g$(1):g$(0)="zero":SWAP g$(0),s$:PRINT g$(0);" ";s$  :REM expect: right zero
110 DIM D% 63:$D%="dollar":u$="var":SWAP u$,$D%:PRINT u$;" ";$D%;" ";STR$(D%?3)   :REM expect: dollar var 13
120 SWAP $D%,u$:PRINT u$;" ";$D%                            :REM expect: var dollar
130 $(D%+32)="second":SWAP $D%,$(D%+32):PRINT $D%;" ";$(D%+32)   :REM expect: second dollar
140 DIM p(2),q(1,1),r%(3):p()=1,2,3:q()=4,5,6,7:SWAP p(),q():PRINT STR$(DIM(p()));STR$(p(1,1));" ";STR$(q(2))   :REM expect: 27 3
150 DIM v$(1),w$(2):v$(1)="v":w$(2)="w":SWAP v$(),w$():PRINT v$(2);w$(1)   :REM expect: wv
160 SWAP p(),r%()                                           :REM expect: Type mismatch: cannot swap variables or arrays of different types /160
170 SWAP a%,s$                                              :REM expect: Type mismatch: cannot swap variables or arrays of different types /170
180 SWAP $D%,x                                              :REM expect: Type mismatch: cannot swap variables or arrays of different types /180
190 SWAP p(),x                                              :REM expect: Type mismatch: cannot swap variables or arrays of different types /190
200 SWAP a% b                                               :REM expect: ',' missing /200
210 SWAP 1,2                                                :REM expect: Syntax error /210
220 SWAP a%,b c                                             :REM expect: Syntax error /220
230 SWAP a%,?-1                                             :REM expect: Address is out of range /230
240 PRINT STR$(a%)                                          :REM expect: 2
250 PRINT "done"                                            :REM expect: done
