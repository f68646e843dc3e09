10 REM A program that tries to rewrite its own executable form while it runs: every store
20 REM into the program's lines is refused, and the line goes on giving the same result.
30 P%=PAGE
40 REPEAT P%=P%+1:UNTIL ?P%=&12 AND P%?1=200
50 I%=0
60 ON ERROR PRINT "poke ";I%;": ";:REPORT:PRINT:GOTO 70
70 I%=I%+1:IF I%>6 THEN 160
80 B%=I%+201
90 PRINT ;B%
110 IF I%=1 THEN P%?1=9
120 IF I%=2 THEN $(P%+1)=""
130 IF I%=3 THEN !(P%-1)=&2B+&12*256+99*65536
140 IF I%=4 THEN |(P%-1)=1.5
145 IF I%=5 THEN SWAP ?(P%-1),?P%
150 GOTO 70
160 PRINT ;?(P%-1);" ";?P%;" ";P%?1
170 REM expect: 202
180 REM expect: poke 1: Address is out of range
190 REM expect: 203
200 REM expect: poke 2: Address is out of range
210 REM expect: 204
220 REM expect: poke 3: Address is out of range
230 REM expect: 205
240 REM expect: poke 4: Address is out of range
250 REM expect: 206
260 REM expect: poke 5: Address is out of range
270 REM expect: 207
280 REM expect: 43 18 200
