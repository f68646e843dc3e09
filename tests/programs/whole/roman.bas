REM Roman numerals both ways, driven by DATA tables
DIM V%(12),R$(12)
FOR I%=0 TO 12:READ V%(I%),R$(I%):NEXT
DATA 1000,M,900,CM,500,D,400,CD,100,C,90,XC,50,L,40,XL,10,X,9,IX,5,V,4,IV,1,I
FOR T%=1 TO 5
  READ N%
  R$=FNroman(N%)
  PRINT N%;" = ";R$;" = ";FNvalue(R$)
NEXT
DATA 1987,2024,3999,444,9
END
DEF FNroman(N%)
LOCAL I%,A$
FOR I%=0 TO 12
  WHILE N%>=V%(I%):A$+=R$(I%):N%-=V%(I%):ENDWHILE
NEXT
=A$
DEF FNvalue(A$)
LOCAL I%,S%,D%,E%
FOR I%=1 TO LEN(A$)
  D%=FNdigit(MID$(A$,I%,1))
  IF I%<LEN(A$) THEN E%=FNdigit(MID$(A$,I%+1,1)) ELSE E%=0
  IF D%<E% THEN S%-=D% ELSE S%+=D%
NEXT
=S%
DEF FNdigit(C$)
CASE C$ OF
  WHEN "I":=1
  WHEN "V":=5
  WHEN "X":=10
  WHEN "L":=50
  WHEN "C":=100
  WHEN "D":=500
  WHEN "M":=1000
ENDCASE
=0
REM expect:       1987 = MCMLXXXVII = 1987
REM expect:       2024 = MMXXIV = 2024
REM expect:       3999 = MMMCMXCIX = 3999
REM expect:        444 = CDXLIV = 444
REM expect:          9 = IX = 9
