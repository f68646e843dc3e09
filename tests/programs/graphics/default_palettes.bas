10 REM display: headless
20 REM The default palettes, entry by entry: COLOUR( finds each entry's own colour at its index
30 REM (16 colours: entry 8 is black again, so black is found at 0), and after VDU 19 changes
40 REM them, VDU 20 brings them back
50 FOR M%=1 TO 4:READ mode%,n%:MODE mode%:bad%=0
60 FOR I%=0 TO n%-1:PROCentry(n%,I%):IF COLOUR(R%,G%,B%)<>I% AND NOT (n%=16 AND I%=8) THEN bad%=bad%+1
70 NEXT:PRINT ;n%;" colours: ";bad%;" wrong"
80 NEXT
90 DATA 0,2, 1,4, 9,16, 13,256
100 REM expect: 2 colours: 0 wrong
110 REM expect: 4 colours: 0 wrong
120 REM expect: 16 colours: 0 wrong
130 REM expect: 256 colours: 0 wrong
140 MODE 9:PRINT ;COLOUR(0,0,0);" ";COLOUR(160,0,0);" ";COLOUR(255,0,0) :REM expect: 0 9 1
150 FOR I%=0 TO 15:VDU 19,I%,16,I%,I%,I%:NEXT:PRINT ;COLOUR(255,0,0);" ";COLOUR(7,7,7) :REM expect: 15 7
160 VDU 20:PRINT ;COLOUR(255,0,0);" ";COLOUR(0,160,160) :REM expect: 1 14
170 END
180 DEF PROCentry(N%,I%)
190 CASE N% OF
200 WHEN 2:R%=255*I%:G%=R%:B%=R%
210 WHEN 4:R%=255*SGN(I%):G%=255*(I%>=2)*-1:B%=255*(I%=3)*-1
220 WHEN 16:V%=255:IF I%>=8 THEN V%=160
230   R%=V%*(I% AND 1):G%=V%*((I% AND 2) DIV 2):B%=V%*((I% AND 4) DIV 4)
240 OTHERWISE:T%=I% AND 3:R%=((I% DIV 4) AND 3)*68+T%*17:G%=((I% DIV 16) AND 3)*68+T%*17:B%=(I% DIV 64)*68+T%*17
250 ENDCASE
260 ENDPROC
