10 REM Decoded reads and stores of array elements keep a view of each array, which must follow
20 REM every change: a poked descriptor, SWAP, an array parameter, LOCAL arrays made again with
30 REM other sizes. Each round runs the same statements, so their decoded forms are in use.
40 DIM A%(9),B%(9),F(4)
50 FOR I%=0 TO 9:A%(I%)=I%:B%(I%)=100+I%:NEXT
60 A%(0)=&12345678:A%(1)=&5A5A5A5A:B%(0)=&12345678:B%(1)=&3C3C3C3C
70 E%=LOMEM:WHILE !E%<>&12345678 OR E%!4<>&5A5A5A5A:E%+=4:ENDWHILE
80 G%=LOMEM:WHILE !G%<>&12345678 OR G%!4<>&3C3C3C3C:G%+=4:ENDWHILE
90 D%=E%:WHILE D%!8<>E%:D%-=4:ENDWHILE
100 A%(0)=0:A%(1)=1:B%(0)=100:B%(1)=101
110 FOR R%=1 TO 7
120   IF R%=2 THEN D%!4=5:D%!12=5
130   IF R%=3 THEN D%!8=G%:D%!4=10:D%!12=10
140   IF R%=4 THEN D%!8=E%
150   IF R%=5 THEN SWAP A%(),B%()
160   IF R%=6 THEN SWAP A%(),B%():PROCp(B%())
170   IF R%=7 THEN ?(D%+12)=3:?(D%+4)=3
180   PROCuse(R%)
190 NEXT
195 PROCn
200 PROCl(3):PROCl(5):PROCl(2)
210 FOR R%=1 TO 2:F(R%)=R%/4:F(R%+1)+=R%:F(R%*2)-=0.5:PRINT F(R%);" ";F(R%+1);" ";F(2*R%):NEXT
220 END
230 DEF PROCuse(R%)
240 LOCAL I%
250 ON ERROR LOCAL PRINT "round ";R%;": ";REPORT$;" at ";ERL:ENDPROC
260 A%(3)+=1
270 PRINT A%(3);" ";A%(2+1);
280 I%=7:A%(I%)=R%
290 PRINT " ";A%(I%);" ";A%(I%-1)
300 ENDPROC
310 DEF PROCp(P%())
320 LOCAL I%
330 FOR I%=1 TO 2:P%(I%)=-I%:A%(3)=P%(I%)+A%(3):PRINT P%(I%);" ";A%(3):NEXT
340 ENDPROC
345 DEF PROCn:LOCAL A%():PROCuse(8):ENDPROC
350 DEF PROCl(N%)
360 LOCAL L%(),I%
370 ON ERROR LOCAL PRINT "L ";N%;": ";REPORT$;" at ";ERL:ENDPROC
380 DIM L%(N%)
390 FOR I%=0 TO N%:L%(I%)=N%*10+I%:NEXT
400 L%(0)+=N%:PRINT L%(N%);" ";L%(0);" ";L%(N%-1)
410 I%=N%+1:L%(I%)=0
420 ENDPROC
430 REM expect:          4 4 1 6
440 REM expect:          5 5round 2: Array index value of 7 is out of range in reference to 'A%()' at 280
450 REM expect:        104 104 3 106
460 REM expect:          6 6 4 6
470 REM expect:        105 105 5 106
480 REM expect:         -1 5
490 REM expect:         -2 3
500 REM expect:          4 4 6 6
510 REM expect: round 7: Array index value of 3 is out of range in reference to 'A%()' at 260
520 REM expect: round 8: The dimensions of array 'A%()' have not been defined at 260
530 REM expect:         33 33 32
540 REM expect: L 3: Array index value of 4 is out of range in reference to 'L%()' at 410
550 REM expect:         55 55 54
560 REM expect: L 5: Array index value of 6 is out of range in reference to 'L%()' at 410
570 REM expect:         22 22 21
580 REM expect: L 2: Array index value of 3 is out of range in reference to 'L%()' at 410
590 REM expect:       0.25 0.5 0.5
600 REM expect:        0.5 2 -0.5
