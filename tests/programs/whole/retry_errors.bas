REM Retry loop: errors trapped many times inside loops and procedures must not eat memory
count%=0 : fails%=0
FOR trial%=1 TO 20000
  PROCattempt(trial%)
NEXT
PRINT "ok ";count%;" failed ";fails%
F%=FNsafe(0) : PRINT "safe gave ";F%
ON ERROR PRINT "outer: ";REPORT$ : END
REPEAT
  WHILE TRUE
    FOR J%=1 TO 3
      IF J%=2 THEN PRINT FNboom(J%)
    NEXT
  ENDWHILE
UNTIL FALSE
END
DEF PROCattempt(n%)
LOCAL a, b$
ON ERROR LOCAL fails%+=1 : ENDPROC
b$=STRING$(100,"x")
IF n% MOD 3=0 THEN a=1/0
count%+=1
ENDPROC
DEF FNsafe(x)
ON ERROR LOCAL =-1
=1/x
DEF FNboom(k%) LOCAL z
z=SQR(-k%)
=z
