10 REM The pseudo-variables that read the interpreter's state, TIME$'s layout, and the error values
20 REM args: one -two
30 PRINT ;ARGC;" ";ARGV$ 0;" [";ARGV$ 2;"] ";ARGV$ 1            :REM expect: 2 state_values.bas [-two] one
40 PRINT ;TOP>PAGE;" ";LOMEM-TOP;" ";END>=LOMEM;" ";HIMEM;" ";PAGE :REM expect: -1 8 -1 524288 0
50 A=1:PRINT ;END>LOMEM;" ";TOP MOD 4                           :REM expect: -1 0
60 T$=TIME$:OK%=LEN T$=24 AND MID$(T$,4,1)="," AND MID$(T$,7,1)=" " AND MID$(T$,11,1)=" "
70 OK%=OK% AND MID$(T$,16,1)="." AND MID$(T$,19,1)=":" AND MID$(T$,22,1)=":"
80 OK%=OK% AND INSTR("MonTueWedThuFriSatSun",LEFT$(T$,3))>0 AND INSTR("JanFebMarAprMayJunJulAugSepOctNovDec",MID$(T$,8,3))>0
90 PRINT ;OK%;" ";VAL(MID$(T$,12,4))>2000                       :REM expect: -1 -1
100 PRINT ;ERR;" ";ERL;" [";REPORT$;"]"                         :REM expect: 0 0 [No error has been reported yet]
110 ON ERROR PRINT ;ERR;" ";ERL;" ";REPORT$:GOTO (ERL+10)
120 ERROR 100,"custom"                                          :REM expect: 100 120 custom
130 X=1/0                                                       :REM expect: 18 130 Division by zero
140 PRINT ;ERR;" ";ERL;" ";REPORT$                              :REM expect: 18 130 Division by zero
150 PRINT "abc";:PRINT ;COUNT;" ";WIDTH;" ";LISTO;" [";FILEPATH$;"]" :REM expect: abc3 0 0 []
160 LISTO 9:PRINT ;LISTO:LISTO 0                                :REM expect: 9
170 PRINT ;QUIT;" ";TRACE;" ";INKEY(-256)                       :REM expect: 1 0 250
180 PRINT ARGV$ -1                                              :REM expect: 20 180 Number is out of range
190 END
