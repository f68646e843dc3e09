REM A file of fixed-size records written from a structure byte by byte with BPUT#, and a text
REM file of the same records written field by field with PRINT#; both are read back into
REM structures and compared.
DIM rec{id%, price, qty&, code&(3), name$}
DIM back{} = rec{}
bytes% = DIM(rec{}) - 8   : REM everything but the string's descriptor, which is only valid here
PRINT "Record of "; DIM(rec{}); " bytes, "; bytes%; " of them written raw"
out% = OPENOUT("stock.dat")
txt% = OPENOUT("stock.txt")
FOR r% = 1 TO 4
  READ rec.id%, rec.price, rec.qty&, rec.name$
  FOR c% = 0 TO 3 : rec.code&(c%) = ASC(MID$(rec.name$, c% + 1, 1)) : NEXT
  PROCwrite_raw(out%, rec{})
  PRINT#txt%, rec.id%, rec.price, rec.qty&, rec.name$
NEXT
CLOSE#out% : CLOSE#txt%
PRINT "Raw file: "; FNsize("stock.dat"); " bytes"

in% = OPENIN("stock.dat")
txt% = OPENIN("stock.txt")
total = 0
WHILE NOT EOF#in%
  PROCread_raw(in%, back{})
  INPUT#txt%, rec.id%, rec.price, rec.qty&, rec.name$
  code$ = "" : FOR c% = 0 TO 3 : code$ += CHR$(back.code&(c%)) : NEXT
  same% = back.id% = rec.id% AND back.price = rec.price AND back.qty& = rec.qty&
  PRINT ;back.id%; " "; code$; " "; rec.name$; TAB(20); back.qty&; " at "; back.price; " "; FNyes(same%)
  total += back.qty& * back.price
ENDWHILE
CLOSE#in% : CLOSE#txt%
PRINT "Stock value "; total
END

DATA 101, 2.5, 40, widget
DATA 102, 0.75, 200, gasket
DATA 205, 12, 3, sprocket
DATA 310, 1.25, 300, washer

DEF PROCwrite_raw(f%, r{})
LOCAL i%, p%
p% = r{}
FOR i% = 0 TO bytes% - 1 : BPUT#f%, p%?i% : NEXT
ENDPROC

DEF PROCread_raw(f%, r{})
LOCAL i%, p%
p% = r{}
FOR i% = 0 TO bytes% - 1 : p%?i% = BGET#f% : NEXT
ENDPROC

DEF FNsize(f$)
LOCAL h%, n%
h% = OPENIN(f$) : n% = EXT#h% : CLOSE#h%
= n%

DEF FNyes(f%) IF f% THEN = "ok" ELSE = "DIFFERENT"
