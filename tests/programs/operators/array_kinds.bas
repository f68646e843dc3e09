10 REM Result kinds of array arithmetic: what a temporary integer or float array accepts next
20 ON ERROR PRINT REPORT$;" ";STR$(ERR);" /";STR$(ERL):GOTO (ERL+10)
30 DIM A(2),I%(2),J%(2),B(2),C(1,2),S$(2),T$(2)
40 A()=0.5,1,1.5:I%()=10,20,30
50 J%()=1+I%():PRINT ;J%(0);" ";J%(2)                     :REM expect: 11 31
60 J%()=(1+I%())+1                                         :REM expect: Arithmetic operations cannot be performed on these operands 0 /60
70 B()=I%()*1.5:PRINT ;B(0);" ";B(2)                       :REM expect: 15 45
80 B()=I%()*1.5+0.5:PRINT ;B(0);" ";B(2)                   :REM expect: 15.5 45.5
90 B()=I%()/4*2:PRINT ;B(0);" ";B(1)                       :REM expect: 5 10
100 B()=I%()-A():PRINT ;B(0);" ";B(2)                      :REM expect: 9.5 28.5
110 B()=A()-I%():PRINT ;B(0);" ";B(2)                      :REM expect: -9.5 -28.5
120 J%()=I%()-I%():PRINT ;J%(0);" ";J%(1)                  :REM expect: 0 0
130 J%()=A() MOD 1:PRINT ;J%(0);" ";J%(2)                  :REM expect: 0 0
140 J%()=I%() DIV A():PRINT ;J%(0);" ";J%(1);" ";J%(2)     :REM expect: Division by zero 18 /140
150 J%()=-I%() DIV 3
160 REM expect: Type mismatch: number wanted 6 /150
170 J%()=I%()*2:J%()=J%()*J%():PRINT ;J%(2)                :REM expect: 3600
180 J%()=&10000:J%()=J%()*J%()                             :REM expect: Number is out of range 20 /180
190 J%()=A()*2 DIV 1                                       :REM expect: Arithmetic operations cannot be performed on these operands 0 /190
200 B()=A()+C()                                            :REM expect: Type mismatch: arrays must have the same dimensions 6 /200
210 B()=A()*C()                                            :REM expect: Type mismatch: arrays must have the same dimensions 6 /210
220 J%()=A() DIV C()                                       :REM expect: Type mismatch: arrays must have the same dimensions 6 /220
230 S$()="a","b","c":T$()=S$()+"-"+S$():PRINT T$(0);T$(2)  :REM expect: a-ac-c
240 T$()=S$()+1
250 REM expect: Arithmetic operations cannot be performed on these operands 0 /240
260 T$()=S$()-"x"
270 REM expect: Type mismatch: number wanted 6 /260
280 B()=A()^2                                              :REM expect: Arithmetic operations cannot be performed on these operands 0 /280
290 B()=A() AND 1                                          :REM expect: Arithmetic operations cannot be performed on these operands 0 /290
300 PRINT ;A()>1                                           :REM expect: Arithmetic operations cannot be performed on these operands 0 /300
310 PRINT ;A(0);" ";I%(0);" ";S$(0)                        :REM expect: 0.5 10 a
