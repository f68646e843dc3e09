10 REM A temporary array on the right of an operator gives the same result as a named one
20 DIM A(2),B(2),I%(2),J%(2)
30 A(0)=1:A(1)=2:A(2)=3
40 I%(0)=10:I%(1)=20:I%(2)=30
50 B()=A()+A()*2:PRINT ;B(0);" ";B(1);" ";B(2)        :REM expect: 3 6 9
60 B()=A()+(A()+1):PRINT ;B(0);" ";B(1);" ";B(2)      :REM expect: 3 5 7
70 B()=2*(A()+1):PRINT ;B(0);" ";B(1);" ";B(2)        :REM expect: 4 6 8
80 B()=1/(A()+1):PRINT ;B(0);" ";B(1);" ";B(2)        :REM expect: 0.5 0.333333333 0.25
90 B()=(A()*2)+(A()*3):PRINT ;B(0);" ";B(1);" ";B(2)  :REM expect: 5 10 15
100 B()=(A()*2)-(A()+A()/2):PRINT ;B(0);" ";B(1);" ";B(2) :REM expect: 0.5 1 1.5
110 J%()=I%()-(I%()+1):PRINT ;J%(0);" ";J%(1);" ";J%(2) :REM expect: -1 -1 -1
120 J%()=100 DIV (I%()+0):PRINT ;J%(0);" ";J%(1);" ";J%(2) :REM expect: 10 5 3
130 J%()=I%() MOD (I%()-7):PRINT ;J%(0);" ";J%(1);" ";J%(2) :REM expect: 1 7 7
140 B()=A()*(I%()+1):PRINT ;B(0);" ";B(1);" ";B(2)    :REM expect: 11 42 93
150 B()=A()-(A()-(A()-(A()-1))):PRINT ;B(0);" ";B(1);" ";B(2) :REM expect: 1 1 1
160 PRINT ;A(0);" ";A(1);" ";A(2);" ";I%(0)           :REM expect: 1 2 3 10
