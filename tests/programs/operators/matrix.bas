10 REM The matrix product in its four shapes, for floats and integers
20 DIM M(1,2),V(2),W(1),R(1),X(2),S(0),Q(2,1),P(1,1)
30 M(0,0)=1:M(0,1)=2:M(0,2)=3:M(1,0)=4:M(1,1)=5:M(1,2)=6
40 V(0)=1:V(1)=1:V(2)=2
50 R()=M().V():PRINT ;R(0);" ";R(1)                      :REM expect: 9 21
60 W(0)=1:W(1)=2
70 X()=W().M():PRINT ;X(0);" ";X(1);" ";X(2)             :REM expect: 9 12 15
80 S()=V().V():PRINT ;S(0)                               :REM expect: 6
90 Q(0,0)=1:Q(1,1)=1:Q(2,0)=1:Q(2,1)=1
100 P()=M().Q():PRINT ;P(0,0);" ";P(0,1);" ";P(1,0);" ";P(1,1) :REM expect: 4 5 10 11
110 DIM IM%(1,1),IV%(1),IR%(1),IP%(1,1)
120 IM%(0,0)=1:IM%(0,1)=2:IM%(1,0)=3:IM%(1,1)=4:IV%(0)=5:IV%(1)=6
130 IR%()=IM%().IV%():PRINT ;IR%(0);" ";IR%(1)           :REM expect: 17 39
140 IR%()=IV%().IM%():PRINT ;IR%(0);" ";IR%(1)           :REM expect: 23 34
150 IP%()=IM%().IM%():PRINT ;IP%(0,0);" ";IP%(0,1);" ";IP%(1,0);" ";IP%(1,1) :REM expect: 7 10 15 22
160 IM%(0,0)=&10000:IM%(0,1)=0:IV%(0)=&10000:IV%(1)=0
170 IR%()=IM%().IV%():PRINT ;IR%(0)                      :REM expect: 0
