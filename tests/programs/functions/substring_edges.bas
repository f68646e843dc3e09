REM LEFT$, RIGHT$, MID$, INSTR and VERIFY at the edges of empty strings and out-of-range positions
PRINT "["LEFT$("",3)"]["LEFT$("abc",3)"]["LEFT$("ab")"]"         :REM expect: [][abc][a]
PRINT "["RIGHT$("",1)"]["RIGHT$("abc",-1)"]["RIGHT$("abc",9)"]"   :REM expect: [][][abc]
PRINT "["RIGHT$("")"]["RIGHT$("abc",3)"]"                         :REM expect: [][abc]
PRINT "["MID$("abc",-1,2)"]["MID$("abc",1)"]["MID$("abc",3)"]"    :REM expect: [][abc][c]
PRINT "["MID$("abc",2,0)"]["MID$("",0)"]["MID$("abcdef",2,3)"]"   :REM expect: [][][bcd]
PRINT "["MID$("abc",0)"]["MID$("abc",1,99)"]["MID$("abc",0,-5)"]" :REM expect: [abc][abc][abc]
A$="x"+"yz":PRINT LEFT$(A$,2);RIGHT$(A$,2);MID$(A$,2,1)           :REM expect: xyyzy
PRINT ;INSTR("abc","c",-5);INSTR("abc","c",99);INSTR("","a")      :REM expect: 300
PRINT ;INSTR("abc","",1);INSTR("abc","",0);INSTR("aab","ab")       :REM expect: 112
PRINT ;INSTR("abcab","ab",2);INSTR("abc","abc",1);INSTR("abc","bc",3) :REM expect: 410
PRINT ;INSTR("","",5);INSTR("x","",2);INSTR("ABC","b")             :REM expect: 020
PRINT ;VERIFY("abc","abc",9);VERIFY("abc","",3);VERIFY("","a")     :REM expect: 030
PRINT ;VERIFY("xab","ab",0);VERIFY("abx","ab",-3);VERIFY("aXa","a",2) :REM expect: 132
PRINT ;VERIFY("a b",CHR$32+"a");VERIFY(CHR$200+"a","a")            :REM expect: 31
PRINT INSTR("abc")
REM expect error: ',' missing at line 16
