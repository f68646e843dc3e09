10 REM The numbers table row by row; adding 2147483647 shows whether a result is an integer (it wraps) or a float
20 ON ERROR PRINT REPORT$;" ";STR$(ERR);" /";STR$(ERL):GOTO (ERL+10)
30 PRINT ;2147483647+1;" ";-2147483647-2;" ";(1.5+1)+2147483647       :REM expect: -2147483648 2147483647 2.14748365E+09
40 PRINT ;32767*32767;" ";32768*32767;" ";-1*-1;" ";-32768*65535        :REM expect: 1073676289 1073709056 1 -2147450880
50 PRINT ;(3*2)+2147483647;" ";(3*2.0)+2147483647                      :REM expect: -2147483643 2.14748365E+09
60 PRINT ;&80000000*1                                                   :REM expect: Number is out of range 20 /60
70 PRINT ;&80000000*-1                                                  :REM expect: Number is out of range 20 /70
80 PRINT ;65536*32768                                                   :REM expect: Number is out of range 20 /80
90 PRINT ;2147483647*-1;" ";&7FFFFFFF*1;" ";65536*32768.0               :REM expect: -2147483647 2147483647 2.14748365E+09
100 PRINT ;6/3;" ";(6/3)+2147483647;" ";-7/2                            :REM expect: 2 2.14748365E+09 -3.5
110 PRINT ;7 DIV 2;" ";-7 DIV 2;" ";7 MOD -2;" ";-7 MOD 2;" ";(7.9 DIV 2)+2147483647 :REM expect: 3 -3 1 -1 -2147483646
120 PRINT ;5 MOD 2.5;" ";-7.9 MOD 2.9;" ";&80000000 DIV 1               :REM expect: 1 -1 -2147483648
130 PRINT ;2^3;" ";(2^2)+2147483647;" ";2^31;" ";0^0;" ";4^0.5           :REM expect: 8 2.14748365E+09 2.14748365E+09 1 2
140 PRINT ;1<<32;" ";1<<33;" ";3<<31;" ";1.9<<1;" ";-1<<-31             :REM expect: 1 2 -2147483648 2 -2
150 PRINT ;-16>>2;" ";-1>>32;" ";&80000000>>31;" ";-16>>>28;" ";&80000000>>>31;" ";-1>>>0 :REM expect: -4 -1 -1 15 1 -1
160 PRINT ;-1<1;" ";&80000000<&7FFFFFFF;" ";2147483647<2147483648;" ";1=1.0;" ";-1<>&FFFFFFFF :REM expect: -1 -1 -1 -1 0
170 PRINT ;&F0 AND &3C;" ";&F0 OR &0F;" ";&FF EOR &0F;" ";-1.5 AND 7;" ";2.9 OR 4 :REM expect: 48 255 240 7 6
180 PRINT ;(3 AND 1)+2147483647;" ";(1<2)+0.5                           :REM expect: -2147483648 -0.5
190 PRINT ;1/0                                                          :REM expect: Division by zero 18 /190
200 PRINT ;0/0.0                                                        :REM expect: Division by zero 18 /200
210 PRINT ;1.5/0                                                        :REM expect: Division by zero 18 /210
220 PRINT ;7 DIV 0.9                                                    :REM expect: Division by zero 18 /220
230 PRINT ;7 MOD -0.5                                                   :REM expect: Division by zero 18 /230
240 PRINT ;&80000000 DIV -1                                             :REM expect: Floating point exception 20 /240
250 PRINT ;&80000000 MOD -1.5                                           :REM expect: Floating point exception 20 /250
260 X=(-8)^(1/3):PRINT ;X=X;" ";X<>X                                    :REM expect: 0 -1
270 PRINT ;-2147483648-1+2147483649;" ";-2147483648 DIV 2               :REM expect: 0 -1073741824
280 @%=&B0A:PRINT -2147483648-1:@%=&90A                                 :REM expect: -2147483649
290 A%=-2147483647-1: PRINT A%-1                                        :REM expect: 2147483647
300 PRINT ;-(-2147483647-1);" ";--2147483647                           :REM expect: -2147483648 2147483647
310 PRINT "done"                                                        :REM expect: done
