10 REM Every kind of operand: constants, variables, array elements and brackets
20 PRINT ;0;" ";1;" ";2;" ";256;" ";257;" ";-1;" ";&7FFFFFFF :REM expect: 0 1 2 256 257 -1 2147483647
30 PRINT ;0.0;" ";1.0;" ";1.5;" ";1E3;" ";.5;" ";2147483648 :REM expect: 0 1 1.5 1000 0.5 2.14748365E+09
40 PRINT "plain";" ";"with ""quotes""";" ";"";"|"  :REM expect: plain with "quotes" |
50 A%=7:X=2.5:S$="str":I%=-3:big%=123456:small=-0.125
60 PRINT ;A%;" ";X;" ";S$;" ";I%;" ";big%;" ";small :REM expect: 7 2.5 str -3 123456 -0.125
70 DIM N%(3),F(1,1),T$(2)
80 N%(3)=9:F(1,0)=0.25:T$(2)="two"
90 PRINT ;N%(3);" ";F(1,0);" ";T$(2);" ";N%(0);" [";T$(0);"]" :REM expect: 9 0.25 two 0 []
100 PRINT ;N%(N%(3)-6);" ";F(N%(0)+1,0);" ";T$(N%(3)-7) :REM expect: 9 0.25 two
110 PRINT ;(((1)));" ";-(2);" ";+(3);" ";-X;" ";-(-X) :REM expect: 1 -2 3 -2.5 2.5
120 PRINT ;N%(4)
130 REM expect error: Array index value of 4 is out of range in reference to 'N%()' at line 120
