10 REM display: golden
20 REM Arcs (top row), segments (middle) and sectors (bottom), each drawn anticlockwise about
30 REM its centre from the start point, which sets the radius, to the direction of the end point
40 REM (given at twice the radius). A green tick outside each shape marks the start direction
50 REM and a red tick the end's. Columns: 0 to 90 degrees, 45 to 300, 200 to 30 (through 0),
60 REM and 90 to 90, the whole circle. In the last column of each row the end point is
70 REM given relative to the start, with the shape in the exclusive-or action over a bar.
80 MODE 27
90 R%=120
100 FOR ROW%=0 TO 2:FOR C%=0 TO 3
110   READ S,E:CX%=170+C%*310:CY%=800-ROW%*300
120   IF C%=3 THEN GCOL 0,4:RECTANGLE FILL CX%-150,CY%-20,300,40:GCOL 3,6 ELSE GCOL 0,15
130   MOVE CX%,CY%:MOVE CX%+R%*COS(RAD(S)),CY%+R%*SIN(RAD(S))
140   IF C%=3 THEN PLOT 161+ROW%*8,2*R%*COS(RAD(E))-R%*COS(RAD(S)),2*R%*SIN(RAD(E))-R%*SIN(RAD(S)) ELSE PLOT 165+ROW%*8,CX%+2*R%*COS(RAD(E)),CY%+2*R%*SIN(RAD(E))
150   GCOL 0,2:PROCtick(S):GCOL 0,1:PROCtick(E)
160 NEXT:NEXT
170 VDU 23,1,0;0;0;0;
180 END
190 DEF PROCtick(A):MOVE CX%+(R%+12)*COS(RAD(A)),CY%+(R%+12)*SIN(RAD(A)):DRAW CX%+(R%+40)*COS(RAD(A)),CY%+(R%+40)*SIN(RAD(A)):ENDPROC
200 DATA 0,90,45,300,200,30,90,90
210 DATA 0,90,45,300,200,30,90,90
220 DATA 0,90,45,300,200,30,90,90
