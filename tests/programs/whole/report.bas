REM An invoice from DATA, formatted with @% in fixed-point fields
@%=&2020A
T=0
READ N%
PRINT "Item";TAB(17);"Qty";TAB(25);"Price";TAB(35);"Total"
FOR I%=1 TO N%
  READ D$,Q%,P
  PRINT D$;TAB(8),Q%,P,Q%*P
  T+=Q%*P
NEXT
PRINT "Sum";TAB(30),T
@%=&90A
PRINT "Lines: ";N%
DATA 3
DATA "Nails",200,0.05
DATA "Glue",3,4.5
DATA "Saw",1,12.99
REM expect: Item             Qty     Price     Total
REM expect: Nails            200      0.05     10.00
REM expect: Glue               3      4.50     13.50
REM expect: Saw                1     12.99     12.99
REM expect: Sum                                36.49
REM expect: Lines: 3
