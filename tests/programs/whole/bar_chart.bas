REM A bar chart with labels in a text window that scrolls, a graphics window and flood fills
REM display: golden
MODE 0
READ N%
DIM v(N%-1), l$(N%-1)
FOR I%=0 TO N%-1 : READ l$(I%), v(I%) : NEXT
VDU 24,100;100;1180;900;
CLG
MOVE 100,100 : DRAW 1180,100 : MOVE 100,100 : DRAW 100,900
W%=1000 DIV N%
FOR I%=0 TO N%-1
  X%=120+I%*W%
  RECTANGLE X%, 100, W%-40, v(I%)*8
  IF I% MOD 2 THEN FILL X%+4, 104
  VDU 5 : MOVE X%, 96+v(I%)*8+40 : PRINT l$(I%); : VDU 4
NEXT
VDU 28,0,31,79,29
FOR I%=0 TO N%-1 : PRINT l$(I%);": ";v(I%) : NEXT
PRINT "max ";FNmax;
END
DEF FNmax LOCAL m, i% : FOR i%=0 TO N%-1 : IF v(i%)>m THEN m=v(i%)
NEXT : =m
DATA 5, Mon, 40, Tue, 75, Wed, 20, Thu, 99, Fri, 60
REM expect: MonTueWedThuFriMon: 40
REM expect: Tue: 75
REM expect: Wed: 20
REM expect: Thu: 99
REM expect: Fri: 60
REM expect: max 99
