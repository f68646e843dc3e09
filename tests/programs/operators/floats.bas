10 REM Mixed operands go to floating point; division and powers always give floats
20 PRINT ;7/2;" ";8/2;" ";-1/4    :REM expect: 3.5 4 -0.25
30 PRINT ;2^0.5                   :REM expect: 1.41421356
40 PRINT ;2^3;" ";2^-1;" ";2^3^2  :REM expect: 8 0.5 64
50 X=(-8)^(1/3)
60 PRINT ;X=X;" ";X<>X            :REM expect: 0 -1
70 PRINT ;1.5+1;" ";1-0.25;" ";0.5*3 :REM expect: 2.5 0.75 1.5
80 PRINT ;5=5.0;" ";3>2.5;" ";2.5<=2;" ";1.0<>1 :REM expect: -1 -1 0 0
90 PRINT ;-2^2;" ";-(2^2)         :REM expect: 4 -4
