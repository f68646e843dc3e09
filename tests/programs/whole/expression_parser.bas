REM An expression tokenizer and evaluator by recursive descent, with early exits from loops
DATA "1+2*3", "(1+2)*3", "2^3^2", "10/(5-5)", "-4+ 10 / 4", "7 % 2", "((2)", "3*(2+(4-1))/9"
DATA ""
REPEAT
  READ e$
  IF e$<>"" THEN
    PRINT e$;" = ";
    err$="" : pos%=1
    v=FNexpr
    IF err$="" AND pos%<=LEN e$ THEN err$="unexpected '"+MID$(e$,pos%,1)+"'"
    IF err$<>"" THEN PRINT "error: ";err$ ELSE PRINT v
  ENDIF
UNTIL e$=""
PRINT FNfirst_neg("3,5,-2,8"), FNfirst_neg("1,2")
END
DEF FNexpr LOCAL v
v=FNterm
WHILE err$="" AND (FNpeek="+" OR FNpeek="-")
  CASE FNnext OF
    WHEN "+" : v+=FNterm
    WHEN "-" : v-=FNterm
  ENDCASE
ENDWHILE
=v
DEF FNterm LOCAL v, d
v=FNpower
WHILE err$="" AND (FNpeek="*" OR FNpeek="/")
  IF FNnext="*" THEN
    v=v*FNpower
  ELSE
    d=FNpower
    IF d=0 THEN err$="division by zero" : =0
    v=v/d
  ENDIF
ENDWHILE
=v
DEF FNpower LOCAL b
b=FNatom
IF FNpeek="^" THEN dummy$=FNnext : =b^FNpower
=b
DEF FNatom LOCAL c$, s%
c$=FNpeek
IF c$="(" THEN
  dummy$=FNnext : v=FNexpr
  IF FNpeek<>")" THEN err$="missing )" : =0
  dummy$=FNnext : =v
ENDIF
IF c$="-" THEN dummy$=FNnext : =-FNatom
s%=pos%
WHILE pos%<=LEN e$ AND INSTR("0123456789.", MID$(e$,pos%,1))>0 : pos%+=1 : ENDWHILE
IF s%=pos% THEN err$="number expected at "+STR$ pos% : =0
=VAL MID$(e$, s%, pos%-s%)
DEF FNpeek
WHILE MID$(e$,pos%,1)=" " : pos%+=1 : ENDWHILE
=MID$(e$,pos%,1)
DEF FNnext LOCAL c$
c$=FNpeek : pos%+=1 : =c$
DEF FNfirst_neg(l$) LOCAL i%, n%, v
n%=1
FOR i%=1 TO LEN l$+1
  IF MID$(l$,i%,1)="," OR i%>LEN l$ THEN
    v=VAL MID$(l$, n%, i%-n%) : n%=i%+1
    IF v<0 THEN =v
  ENDIF
NEXT
=0
