10 REM display: golden
20 REM The plotting actions on every kind of drawing. Columns: GCOL 0,3 to GCOL 7,3 (store, OR,
30 REM AND, EOR, invert, leave alone, AND NOT, OR NOT), then the inverse-colour plot codes. Rows,
40 REM from the top: lines, triangles, rectangles, parallelograms, circles, filled circles, flood
50 REM fills to the foreground, block copies of the striped strip at the top, VDU 5 text (and
60 REM 127 in the background action), CLG in a window. Each cell is colour 5 on the left and 10
70 REM on the right, with black between the cells, so that every action shows its own colours.
80 MODE 27
90 W%=140:H%=90
100 FOR X%=0 TO 1279 STEP 16:GCOL 3:RECTANGLE FILL X%,912,7,40:GCOL 12:RECTANGLE FILL X%+8,912,7,40:NEXT
110 FOR R%=0 TO 9:FOR C%=0 TO 8
120   X%=C%*142:Y%=900-(R%+1)*H%
130   GCOL 5:RECTANGLE FILL X%+2,Y%+2,W%/2-2,H%-4:GCOL 10:RECTANGLE FILL X%+W%/2,Y%+2,W%/2-2,H%-4
140   IF C%<8 THEN GCOL C%,3:L%=5 ELSE GCOL 0,3:L%=6
150   PROCshape(R%,X%,Y%)
160 NEXT:NEXT
170 GCOL 0,7:GCOL 0,128
180 VDU 23,1,0;0;0;0;
190 END
195 REM expect: AB CAB CAB CAB CAB CAB CAB CAB C
200 DEF PROCshape(R%,X%,Y%)
210 CASE R% OF
220 WHEN 0:MOVE X%+6,Y%+8:PLOT L%,X%+W%-6,Y%+H%-8:MOVE X%+6,Y%+H%-8:PLOT L%,X%+W%-6,Y%+8:MOVE X%,Y%+H%/2:PLOT L%,X%+W%,Y%+H%/2
230 WHEN 1:MOVE X%+4,Y%+6:MOVE X%+W%-10,Y%+20:PLOT 80+L%,X%+50,Y%+H%
240 WHEN 2:MOVE X%+20,Y%+14:PLOT 96+L%,X%+W%-20,Y%+H%-14
250 WHEN 3:MOVE X%+4,Y%+10:MOVE X%+90,Y%+10:PLOT 112+L%,X%+W%-4,Y%+H%-10
260 WHEN 4:MOVE X%+W%/2,Y%+H%/2:PLOT 144+L%,X%+W%/2+40,Y%:MOVE X%+W%/2,Y%+H%/2:PLOT 144+L%,X%+W%/2+20,Y%
270 WHEN 5:MOVE X%+W%/2,Y%+H%/2:PLOT 152+L%,X%+W%/2+40,Y%
280 WHEN 6
290   GCOL 0,3:RECTANGLE X%+10,Y%+8,W%-30,H%-16:CIRCLE FILL X%+W%/2,Y%+H%/2,10
300   IF L%=5 THEN GCOL C%,3
310   PLOT 136+L%,X%+14,Y%+H%/2
320 WHEN 7:IF L%=5 THEN MOVE 0,914:MOVE W%-12,950:PLOT 190,X%+6,Y%+20
330 WHEN 8:IF L%=5 THEN VDU 5:MOVE X%+20,Y%+H%-20:PRINT "AB";:GCOL C%,140:VDU 127:GCOL 0,128:PRINT "C";:VDU 4
340 WHEN 9:IF L%=5 THEN VDU 24,X%+30;Y%+12;X%+W%-30;Y%+H%-12;:GCOL C%,131:CLG:GCOL 0,128:VDU 26
350 ENDCASE
360 ENDPROC
