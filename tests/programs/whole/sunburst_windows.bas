REM Windows, origin and palette entries
REM display: golden
MODE 2
VDU 19,1,16,0,0,160 : REM colour 1 becomes dark blue
COLOUR 129 : CLS
ORIGIN 640,512
VDU 24,-400;-300;400;300;
GCOL 0,130 : CLG
GCOL 0,3
FOR A=0 TO 2*PI STEP PI/12
  MOVE 0,0 : DRAW 600*COS A, 600*SIN A
NEXT
GCOL 0,5 : CIRCLE FILL 0,0,100
VDU 26
VDU 28,0,31,19,28
COLOUR 6 : COLOUR 128 : CLS
PRINT "Text window"
PRINT "row two"
VDU 19,5,16,255,128,0 : REM the disc turns orange
COLOUR 2
PRINT TAB(2,2);"at 2,2";
REM expect: Text window
REM expect: row two
REM expect: at 2,2
