REM integer, float and string variables with =, += and -=, static and dynamic, LET
A%=3.9:PRINT STR$(A%)                 :REM expect: 3
A%=-3.9:PRINT STR$(A%)                :REM expect: -3
A%=10:A%+=2.9:PRINT STR$(A%)          :REM expect: 12
A%-=20.5:PRINT STR$(A%)               :REM expect: -8
n%=7:n%+=1.9:n%-=3:PRINT STR$(n%)     :REM expect: 5
x=1:x+=0.5:PRINT STR$(x)              :REM expect: 1.5
x-=3:PRINT STR$(x)                    :REM expect: -1.5
x=7:PRINT STR$(x)                     :REM expect: 7
w%=&7FFFFFFF:w%+=1:PRINT STR$(w%)     :REM expect: -2147483648
w%-=1:PRINT STR$(w%)                  :REM expect: 2147483647
Z%=&7FFFFFFF:Z%+=2:PRINT STR$(Z%)     :REM expect: -2147483647
LET c=2.25:LET c%=c*2:PRINT STR$(c);" ";STR$(c%)   :REM expect: 2.25 4
LET s$="let":PRINT s$                 :REM expect: let
s$+="ter":PRINT s$                    :REM expect: letter
REM The resolved forms of the same statements, run a second time
FOR i%=1 TO 2:t%=i%*10:t%+=1:t%-=2:u=i%/4:u+=1:v$="v":v$+=STR$(i%):NEXT
PRINT STR$(t%);" ";STR$(u);" ";v$     :REM expect: 19 1.5 v2
FOR i%=1 TO 3:q%+=i%:r+=i%/2:NEXT
PRINT STR$(q%);" ";STR$(r)            :REM expect: 6 3
REM an element of every array kind
DIM e%(2),e(2),e$(2,1)
e%(1)=5:e%(1)+=2:e(2)=0.5:e(2)-=1:e$(2,1)="p":e$(2,1)+="q"
PRINT STR$(e%(1));" ";STR$(e(2));" ";e$(2,1)   :REM expect: 7 -0.5 pq
i%=2:e%(i%-1)-=10:PRINT STR$(e%(1))   :REM expect: -3
