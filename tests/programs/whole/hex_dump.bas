REM A byte buffer: strings with $, words with !, bytes with ?, a checksum and a hex dump
DIM buf% 63
FOR I%=0 TO 63 : buf%?I%=0 : NEXT
$buf% = "Tolvan"
PRINT $buf%, LEN $buf%, buf%?6
buf%!8 = &12345678
PRINT ~buf%?8, ~buf%?11, ~buf%!8
FOR I%=16 TO 31 : buf%?I% = I%*7 : NEXT
sum% = 0 : FOR I%=0 TO 31 : sum% = (sum% + buf%?I%) AND &FFFF : NEXT
PRINT "sum ";sum%
PROCdump(buf%, 32)
|(buf%+40) = PI : PRINT |(buf%+40)
$(buf%+48) = "A"+CHR$13+"B" : PRINT LEN $(buf%+48)
PRINT STR$~(-1), ~-1, STR$~255
DIM a%(3), b%(3) : a%() = 1,2,3,4 : b%() = 9 : SWAP a%(), b%() : PRINT a%(0), b%(3)
END
DEF PROCdump(a%, n%) LOCAL i%, j%
FOR i% = 0 TO n%-1 STEP 8
  PRINT RIGHT$("000"+STR$~i%, 4);": ";
  FOR j% = 0 TO 7 : PRINT RIGHT$("0"+STR$~(a%?(i%+j%)), 2);" "; : NEXT
  FOR j% = 0 TO 7 : c% = a%?(i%+j%) : IF c% < 32 OR c% > 126 THEN PRINT "."; ELSE PRINT CHR$c%;
  NEXT : PRINT
NEXT
ENDPROC
