REM LEFT$, RIGHT$ and MID$ at and beyond their bounds
PRINT LEFT$("abc",-1)          :REM expect: abc
PRINT LEFT$("abc")             :REM expect: ab
PRINT "["LEFT$("a")"]"         :REM expect: []
PRINT LEFT$("abc",0)"|"        :REM expect: |
PRINT LEFT$("abc",9)           :REM expect: abc
PRINT RIGHT$("abc")            :REM expect: c
PRINT RIGHT$("abc",2)          :REM expect: bc
PRINT RIGHT$("abc",0)"|"       :REM expect: |
PRINT MID$("abcdef",0,2)       :REM expect: ab
PRINT MID$("abcdef",1,2)       :REM expect: ab
PRINT MID$("abc",4)"|"         :REM expect: |
PRINT MID$("abc",3,-1)         :REM expect: c
PRINT MID$("abcdef",3)         :REM expect: cdef
PRINT MID$("abcdef",5,9)       :REM expect: ef
A$="hello world"
PRINT LEFT$(A$,5)+RIGHT$(A$,5) :REM expect: helloworld
PRINT MID$("abc" 2)
REM expect error: ',' missing at line 18
