10 REM Whole-array arithmetic, element by element, single values on either side
20 DIM A(2),B(2),I%(2),J%(2),M(1,2),N(1,2)
30 A(0)=1:A(1)=2:A(2)=3
40 I%(0)=10:I%(1)=20:I%(2)=30
50 B()=A()*2:PRINT ;B(0);" ";B(1);" ";B(2)          :REM expect: 2 4 6
60 B()=1-A():PRINT ;B(0);" ";B(1);" ";B(2)          :REM expect: 0 -1 -2
70 B()=A()-1:PRINT ;B(0);" ";B(1);" ";B(2)          :REM expect: 0 1 2
80 B()=A()*A():PRINT ;B(0);" ";B(1);" ";B(2)        :REM expect: 1 4 9
90 B()=100/A():PRINT ;B(0);" ";B(1);" ";B(2)        :REM expect: 100 50 33.3333333
100 B()=A()*2+1:PRINT ;B(0);" ";B(1);" ";B(2)       :REM expect: 3 5 7
110 B()=I%()/4:PRINT ;B(0);" ";B(1);" ";B(2)        :REM expect: 2.5 5 7.5
120 B()=I%()+0.5:PRINT ;B(0);" ";B(1);" ";B(2)      :REM expect: 10.5 20.5 30.5
130 J%()=I%()+1:PRINT ;J%(0);" ";J%(1);" ";J%(2)    :REM expect: 11 21 31
140 J%()=I%()*I%():PRINT ;J%(0);" ";J%(1);" ";J%(2) :REM expect: 100 400 900
150 J%()=I%() DIV 3:PRINT ;J%(0);" ";J%(1);" ";J%(2) :REM expect: 3 6 10
160 J%()=I%() MOD 7:PRINT ;J%(0);" ";J%(1);" ";J%(2) :REM expect: 3 6 2
170 J%()=A() DIV 2:PRINT ;J%(0);" ";J%(1);" ";J%(2)    :REM expect: 0 1 1
180 J%()=100 DIV I%():PRINT ;J%(0);" ";J%(1);" ";J%(2) :REM expect: 10 5 3
190 J%()=-23 MOD I%():PRINT ;J%(0);" ";J%(1);" ";J%(2) :REM expect: -3 -3 -23
200 B()=I%()-A():PRINT ;B(0);" ";B(1);" ";B(2)      :REM expect: 9 18 27
210 M(0,0)=1:M(0,1)=2:M(0,2)=3:M(1,0)=4:M(1,1)=5:M(1,2)=6
220 N()=M()*M()-M():PRINT ;N(0,0);" ";N(0,2);" ";N(1,0);" ";N(1,2) :REM expect: 0 6 12 30
230 PRINT ;A(0);" ";A(1);" ";A(2);" ";I%(2)         :REM expect: 1 2 3 30
