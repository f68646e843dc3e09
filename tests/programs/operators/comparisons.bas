10 REM Comparisons give TRUE (-1) and FALSE (0), signed for integers
20 PRINT ;1<2;" ";2<1;" ";1=1;" ";1<>1 :REM expect: -1 0 -1 0
30 PRINT ;-1<1;" ";&80000000<&7FFFFFFF :REM expect: -1 -1
40 PRINT ;3>=3;" ";3<=2;" ";4>3;" ";4<4 :REM expect: -1 0 -1 0
50 PRINT ;1<2 AND 3<4;" ";1<2 AND 4<3 :REM expect: -1 0
60 PRINT ;1+2=3;" ";2+3<<1;" ";1<<2+1 :REM expect: -1 10 8
70 PRINT ;1 OR 2 AND 3;" ";1 EOR 3 OR 4 :REM expect: 3 6
