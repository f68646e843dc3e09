10 REM Priorities: ^, then * / DIV MOD, then + -, then comparisons and shifts, then AND, then OR EOR
20 PRINT ;2^3^2;" ";8-4-2;" ";-2^2;" ";2*3^2       :REM expect: 64 2 4 18
30 PRINT ;1+2*3;" ";(1+2)*3;" ";7-2*3+1            :REM expect: 7 9 2
40 PRINT ;12/4/3;" ";100 DIV 7 MOD 4;" ";2*9 DIV 4 :REM expect: 1 2 4
50 PRINT ;1+2=3;" ";3=1+2;" ";1+1<<2;" ";1<<1+1    :REM expect: -1 -1 8 4
60 PRINT ;1<2 AND 3<4;" ";1<2 AND 4<3 OR 5<6       :REM expect: -1 -1
70 PRINT ;6 AND 3 OR 8;" ";6 OR 3 AND 8;" ";5 EOR 1 OR 2 :REM expect: 10 6 6
80 A%=3:B=2.5
90 PRINT ;-A%^2;" ";-A%*-A%;" ";--A%;" ";+-+A%     :REM expect: 9 9 3 -3
100 PRINT ;A%*B+1;" ";A% DIV B;" ";A% MOD B        :REM expect: 8.5 1 1
110 PRINT ;"a"+"b"="ab";" ";"b"<"a"+"c"            :REM expect: -1 0
