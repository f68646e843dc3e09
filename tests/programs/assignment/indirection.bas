REM ? ! | and $ as places to store into, with += and -=
DIM B% 63
B%?1=300:PRINT STR$(B%?1)                              :REM expect: 44
B%?1+=250:PRINT STR$(B%?1)                             :REM expect: 38
B%?1-=40:PRINT STR$(B%?1)                              :REM expect: 254
!B%=&12345678:PRINT STR$~(B%?0);STR$~(B%?1);STR$~(B%?2);STR$~(B%?3)   :REM expect: 78563412
B%!4=-1:B%!4+=2:PRINT STR$(B%!4)                       :REM expect: 1
!(B%+4)-=3:PRINT STR$(B%!4)                            :REM expect: -2
?(B%+8)=2.9:PRINT STR$(B%?8)                           :REM expect: 2
|(B%+16)=1.25:|(B%+16)+=1:PRINT STR$(|(B%+16))         :REM expect: 2.25
|(B%+16)-=4:PRINT STR$(|(B%+16))                       :REM expect: -1.75
$(B%+24)="AB":PRINT STR$(B%?24);" ";STR$(B%?25);" ";STR$(B%?26)   :REM expect: 65 66 13
$(B%+24)+="C":PRINT $(B%+24);" ";STR$(B%?27)           :REM expect: ABC 13
p=B%:p?40=7:p!44=9:PRINT STR$(B%?40);" ";STR$(B%!44)  :REM expect: 7 9
DIM r%(1):r%(1)=B%:r%(1)?48=5:r%(1)!52=6:PRINT STR$(B%?48+B%!52)   :REM expect: 11
DIM f(1):f(1)=B%+0.7:f(1)?56=8:PRINT STR$(B%?56)      :REM expect: 8
C%=B%:C%?57=3:C%!58=4:PRINT STR$(B%?57);STR$(B%!58)   :REM expect: 34
?-1=0
REM expect error: Address is out of range at line 18
