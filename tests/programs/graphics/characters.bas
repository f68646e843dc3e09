10 REM display: golden
20 REM Characters redefined with VDU 23 before a mode change, which keeps them: a face (128), a
30 REM chequer (129, over the system font's diamond), an arrow (130), a solid block (255) and a
40 REM new capital A. The top lines are text (VDU 4) in several colours; below, the same
50 REM characters at the graphics cursor (VDU 5), stored and then exclusive-or'd over a bar.
60 REM The text stream still carries the character codes themselves.
70 VDU 23,128,&3C,&42,&A5,&81,&A5,&99,&42,&3C
80 VDU 23,129,&AA,&55,&AA,&55,&AA,&55,&AA,&55
90 VDU 23,130,&18,&3C,&7E,&FF,&18,&18,&18,&18
100 VDU 23,255,&FF,&FF,&FF,&FF,&FF,&FF,&FF,&FF
110 VDU 23,65,&FF,&81,&BD,&A5,&BD,&A5,&A5,&E7
120 MODE 9:CLG
130 COLOUR 3:PRINT "A";CHR$128;CHR$129;CHR$130;CHR$255;"B"
140 COLOUR 6:COLOUR 129:PRINT STRING$(4,CHR$128+CHR$129);
150 COLOUR 128:PRINT
160 GCOL 0,4:RECTANGLE FILL 0,560,1279,40
170 VDU 5:GCOL 0,2:MOVE 64,700:PRINT "A";CHR$128;CHR$129;CHR$130;CHR$255;"B";
180 GCOL 3,7:MOVE 64,600:PRINT STRING$(6,CHR$255);"A";CHR$128;CHR$130;:VDU 4
190 VDU 23,1,0;0;0;0;
200 REM expect: AÄÅÇˇB
210 REM expect: ÄÅÄÅÄÅÄÅ
220 REM expect: AÄÅÇˇBˇˇˇˇˇˇAÄÇ
