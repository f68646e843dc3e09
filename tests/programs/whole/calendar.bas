REM A month calendar on a coloured screen, today picked out in reverse colours
REM options: -graphics -quit
REM display: golden
MODE 9
COLOUR 132 : CLS
y%=2026 : m%=12 : today%=25
PRINT TAB(8,1);FNmonth(m%);" ";y%
COLOUR 3 : PRINT TAB(5,3);"Mo Tu We Th Fr Sa Su" : COLOUR 7
d%=FNdow(y%, m%, 1)
n%=FNdays(y%, m%)
row%=5
FOR day%=1 TO n%
  x%=5+3*d%
  IF day%=today% THEN COLOUR 1 : COLOUR 135 ELSE COLOUR 7 : COLOUR 132
  PRINT TAB(x%,row%);RIGHT$(" "+STR$ day%,2);
  d%=(d%+1) MOD 7 : IF d%=0 THEN row%+=2
NEXT
COLOUR 7 : COLOUR 132
PRINT TAB(5,18);"Days: ";n%;"  starts on day ";FNdow(y%,m%,1)
END
DEF FNmonth(m%) RESTORE +1 : LOCAL i%, a$
DATA January,February,March,April,May,June,July,August,September,October,November,December
FOR i%=1 TO m% : READ a$ : NEXT
=a$
REM Monday is 0 (Zeller's congruence, shifted)
DEF FNdow(y%, m%, d%) LOCAL k%, j%, h%
IF m%<3 THEN m%+=12 : y%-=1
k%=y% MOD 100 : j%=y% DIV 100
h%=(d% + (13*(m%+1)) DIV 5 + k% + k% DIV 4 + j% DIV 4 + 5*j%) MOD 7
=(h%+5) MOD 7
DEF FNdays(y%, m%)
CASE m% OF
  WHEN 2 : IF (y% MOD 4=0 AND y% MOD 100<>0) OR y% MOD 400=0 THEN =29 ELSE =28
  WHEN 4, 6, 9, 11 : =30
ENDCASE
=31
