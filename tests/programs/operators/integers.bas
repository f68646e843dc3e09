10 REM Integer arithmetic wraps, products are checked, DIV and MOD truncate
20 PRINT ;2147483647+1            :REM expect: -2147483648
30 PRINT ;&80000000-1             :REM expect: 2147483647
40 PRINT ;-2147483648-1           :REM expect: -2.14748365E+09
50 PRINT ;-2147483648-1+2147483649 :REM expect: 0
60 PRINT ;46341*46340             :REM expect: 2147441940
70 PRINT ;32767*32767             :REM expect: 1073676289
80 PRINT ;-2*3                    :REM expect: -6
100 PRINT ;65536*32768.0          :REM expect: 2.14748365E+09
110 PRINT ;7 DIV 2;" ";-7 DIV 2;" ";7 DIV -2;" ";-7 DIV -2 :REM expect: 3 -3 -3 3
120 PRINT ;7 MOD 2;" ";-7 MOD 2;" ";7 MOD -2;" ";-7 MOD -2 :REM expect: 1 -1 1 -1
130 PRINT ;7.9 DIV 2;" ";-7.9 DIV 2;" ";7.9 MOD 2.9 :REM expect: 3 -3 1
140 PRINT ;1<<33;" ";1<<31;" ";-16>>2;" ";-16>>>28 :REM expect: 2 -2147483648 -4 15
150 PRINT ;1<<-1;" ";256>>>-24;" ";&F0>>4 :REM expect: -2147483648 1 15
160 PRINT ;3.7 AND 1;" ";&F0 OR &0F;" ";&FF EOR &0F :REM expect: 1 255 240
170 PRINT ;2147483647.9 AND -1;" ";-2147483648.9 OR 0 :REM expect: 2147483647 -2147483648
180 PRINT ;-(-2147483647-1)       :REM expect: -2147483648
190 PRINT ;2*3+4*5;" ";10-2-3*2   :REM expect: 26 2
200 PRINT ;2147483647.5 DIV 3;" ";-2147483648.5 MOD 7;" ";2147483647.9<<1 :REM expect: 715827882 -2 -2
