10 REM SWAP of a LOCAL array with one that outlives it leaves the survivor with the values, not with released stack memory
20 DIM q(2),t$(1):q()=1,2,3:t$()="g0","g1"
30 PROCs:PRINT ;q(0);q(1);q(2);" ";t$(0);t$(1)          :REM expect: 789 l0l1
40 PROCt:PRINT ;q(0);q(1);q(2);" ";t$(0);t$(1)          :REM expect: 789 l0l1
50 PROCouter:PRINT ;q(0);q(1);q(2)                       :REM expect: 678
55 REM expect: 678
56 REM expect: 789
60 PROCboth                                              :REM expect: 45 12
70 FOR i%=1 TO 300:PROCs:NEXT:PRINT ;q(1);" ";t$(1)     :REM expect: 8 l1
80 PROCinloop                                            :REM expect: 5 -1
90 END
100 DEF PROCs:LOCAL p(),s$():DIM p(2),s$(1):p()=7,8,9:s$()="l0","l1":SWAP p(),q():SWAP t$(),s$():ENDPROC
110 DEF PROCt:LOCAL r(),u$():DIM r(2),u$(1):r()=-1,-2,-3:u$()="xx","yy":ENDPROC
120 DEF PROCouter:LOCAL a():DIM a(1):a()=4,5:PROCinner:PRINT ;a(0);a(1);a(2):PROCt:PRINT ;a(0);a(1);a(2):ENDPROC
130 DEF PROCinner:LOCAL b():DIM b(2):b()=6,7,8:SWAP a(),b():ENDPROC
140 DEF PROCboth:LOCAL m(),n():DIM m(1),n(1):m()=1,2:n()=4,5:SWAP m(),n():PRINT ;m(0);m(1);" ";n(0);n(1):ENDPROC
150 DEF PROCinloop:LOCAL m(),n():DIM m(1),n(1):m()=4,5:n()=-1,-2:FOR j%=1 TO 1:SWAP m(),n():NEXT:PRINT ;n(1);" ";m(0):ENDPROC
