10 REM display: headless
20 REM Flood fill, pixel by pixel: four-way connection, the background colour, the window, the
30 REM regions of any shape
40 MODE 28
50 REM a diagonal wall of single pixels holds a four-way fill
60 GCOL 7:FOR I%=0 TO 100:PLOT 69,200+I%*2,200+I%*2:NEXT:RECTANGLE 200,200,200
70 GCOL 9:FILL 300,250:PRINT ;POINT(300,250);" ";POINT(250,300);" ";POINT(398,202) :REM expect: 9 0 9
80 REM filling in the background colour changes nothing and ends
90 GCOL 0:FILL 250,300:PRINT ;POINT(250,300);" ";POINT(300,250) :REM expect: 0 9
100 REM a non-background start pixel does nothing
110 GCOL 12:FILL 300,250:PRINT ;POINT(300,250) :REM expect: 9
120 REM the fill stays inside the graphics window
130 VDU 24,600;0;700;959;:GCOL 20:FILL 650,600:VDU 26
140 PRINT ;POINT(600,600);" ";POINT(700,600);" ";POINT(598,600);" ";POINT(702,600) :REM expect: 20 20 0 0
150 REM a row whose neighbours above and below have hundreds of separate openings fills whole,
160 REM through every opening
170 CLG:GCOL 7:FOR X%=0 TO 1279 STEP 4:PLOT 69,X%,800:PLOT 69,X%,796:NEXT
180 GCOL 44:FILL 2,798:PRINT ;POINT(2,798);" ";POINT(1278,798);" ";POINT(2,900);" ";POINT(1278,0) :REM expect: 44 44 44 44
190 REM a smaller comb, 200 openings in all, fills
200 CLG:GCOL 7:FOR X%=0 TO 399 STEP 4:PLOT 69,X%,800:PLOT 69,X%,796:NEXT:RECTANGLE 0,780,400,40
210 GCOL 44:FILL 2,798:PRINT ;POINT(2,798);" ";POINT(398,798);" ";POINT(2,802) :REM expect: 44 44 44
