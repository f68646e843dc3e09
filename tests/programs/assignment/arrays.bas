REM whole-array assignment: one value, lists, arrays and array expressions
DIM A%(5),F(5),S$(2),M%(1,2),N%(1,2),G(1,2)
A%()=9:A%()=1,2,3:PRINT STR$(A%(0));STR$(A%(2));STR$(A%(3));STR$(A%(5))   :REM expect: 1399
A%()=7.8:PRINT STR$(SUM A%())                               :REM expect: 42
F()=1.5,2:PRINT STR$(F(0));" ";STR$(F(1));" ";STR$(F(2))    :REM expect: 1.5 2 0
F()=A%():PRINT STR$(F(5))                                   :REM expect: 7
F()=2.75:A%()=F():PRINT STR$(A%(4))                         :REM expect: 2
A%()=A%()*2:PRINT STR$(A%(0))                              :REM expect: 4
F()=A%()/8:PRINT STR$(F(1))                                :REM expect: 0.5
A%()=F()*5:PRINT STR$(A%(2))                               :REM expect: 2
A%()+=1:F()-=0.5:PRINT STR$(A%(2));" ";STR$(F(2))           :REM expect: 3 0
F()=A%()+1:F()+=F():PRINT STR$(F(2))                      :REM expect: 8
M%()=1,2,3,4,5,6:N%()=M%():N%()+=M%():PRINT STR$(N%(1,2))   :REM expect: 12
N%()-=M%():N%()-=1:PRINT STR$(N%(0,0));STR$(N%(1,0))        :REM expect: 03
G()=0.5:G()+=G():PRINT STR$(SUM G())                        :REM expect: 6
S$()="ab","c":PRINT S$(0);S$(1);"<";S$(2);">"               :REM expect: abc<>
S$()="z":PRINT S$(0);S$(1);S$(2)                            :REM expect: zzz
S$()="x"+S$(1):PRINT S$(0);S$(1);S$(2)                      :REM expect: xzxzxz
S$(1)="y":S$()=S$(1):PRINT S$(0);S$(1);S$(2)                :REM expect: yyy
S$()+="1":S$()+=S$(0):PRINT S$(2)                           :REM expect: y1y1
DIM T$(2):T$()=S$():T$(0)="t":PRINT T$(0);T$(1);" ";S$(0)   :REM expect: ty1y1 y1y1
T$()+=T$():PRINT T$(0);" ";T$(2)                            :REM expect: tt y1y1y1y1
S$()=T$()+"!":PRINT S$(0);S$(1)                             :REM expect: tt!y1y1y1y1!
S$()="":PRINT "<";S$(0);S$(1);S$(2);">"                     :REM expect: <>
A%()=1,2,3,4,5,6:PRINT STR$(SUM A%())                       :REM expect: 21
A%()=1,2,3,4,5,6,7
REM expect error: Array index value of 6 is out of range in reference to '()' at line 26
