10 REM SUM, SUM LEN, MOD and DIM( on every kind of array, and their errors
20 ON ERROR PRINT REPORT$:GOTO (ERL+10)
30 DIM N%(2),F(1,1),S$(2),E$(3),G(0)
40 N%()=2147483647,1,5:PRINT ;SUM N%()               :REM expect: -2147483643
50 F()=1,2,3,4.5:PRINT ;SUM F();" ";MOD F()           :REM expect: 10.5 5.85234996
60 S$()="ab","","cde":PRINT SUM S$();" ";SUM LEN S$()  :REM expect: abcde 5
70 PRINT "[";SUM E$();"]";SUM LEN E$();" ";MOD G()     :REM expect: []0 0
80 PRINT ;DIM(F());DIM(F(),1);DIM(F(),2);DIM(G(),1)   :REM expect: 2110
90 PRINT ;SUM(N%())+1;" ";MOD(F())                    :REM expect: -2147483642 5.85234996
100 S$(0)=STRING$(40000,"y"):S$(1)=STRING$(30000,"z"):PRINT LEN SUM S$()
110 PRINT MOD S$()
120 PRINT SUM LEN F()
130 PRINT SUM 5
140 PRINT SUM U()
150 PRINT DIM(F(),0)
160 PRINT DIM F()
170 PRINT DIM(F();1)
180 X=1:PRINT MOD(X)
190 PROCu
200 REM expect: Character string is too long
210 REM expect: Type mismatch: numeric array wanted
220 REM expect: Type mismatch: string wanted
230 REM expect: Type mismatch: array wanted
240 REM expect: Cannot find array 'U()'
250 REM expect: The dimension number in call to 'DIM()' is out of range
260 REM expect: Syntax error
270 REM expect: Syntax error
280 REM expect: Type mismatch: array wanted
290 REM expect: The dimensions of array 'V()' have not been defined
300 DEF PROCu:LOCAL V():PRINT SUM V()
310 END
