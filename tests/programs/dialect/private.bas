REM PRIVATE: variables of one PROC or FN that keep their values from one call to the next
FOR I% = 1 TO 3 : PROCcount : NEXT                     :REM expect: count 1/count 2/count 3/
PRINT
REM a global of the same name is untouched, inside the call and after it
a = 100 : c$ = "outer"
PRINT ;FNnext;" ";FNnext;" ";FNnext;" ";a             :REM expect: 10 20 30 100
PROCstr : PROCstr : PRINT c$                           :REM expect: x/xx/outer
REM an array: dimensioned once, kept on the heap from call to call
PROCarr : PROCarr : PROCarr                            :REM expect: 5/10/15/
PRINT
REM two routines with PRIVATE variables of one name keep them apart
PROCone : PROCtwo : PROCone : PROCtwo                  :REM expect: one 1/two 1/one 2/two 2/
PRINT
REM a routine that calls itself: each call starts from the value the last call to end left
PRINT ;FNdepth(3);" ";FNdepth(1)                       :REM expect: 1 2
REM the routine sees its value; a routine it calls sees it too, as with LOCAL
PROCshow                                               :REM expect: 7/7
REM PRIVATE and LOCAL together, and an error that passes through the routine
PROCmixed : PROCmixed : PRINT                          :REM expect: 1/0/2/0/
k% = 50 : PROCtrap : PROCtrap : PRINT "k% = "; k%     :REM expect: 1/trapped 50/2/trapped 50/k% = 50
REM PRIVATE stays a variable name
PRIVATE = 3 : PRIVATE% = 4 : PRIVATE$ = "p" : PRINT ;PRIVATE;PRIVATE%;PRIVATE$ :REM expect: 34p
PRIVATE x
REM expect error: PRIVATE found outside a PROC or FN at line 23
END
DEF PROCcount
PRIVATE n%
n% += 1 : PRINT "count "; n%; "/";
ENDPROC
DEF FNnext
PRIVATE a
a += 10
= a
DEF PROCstr
PRIVATE c$
c$ += "x"
PRINT c$; "/";
ENDPROC
DEF PROCarr
PRIVATE t%(), done%
IF NOT done% THEN DIM t%(3) : done% = TRUE
t%(1) += 5 : PRINT ;t%(1); "/";
ENDPROC
DEF PROCone
PRIVATE n%
n% += 1 : PRINT "one "; n%; "/";
ENDPROC
DEF PROCtwo
PRIVATE n%
n% += 1 : PRINT "two "; n%; "/";
ENDPROC
DEF FNdepth(d%)
PRIVATE calls%
calls% += 1
IF d% > 1 THEN = FNdepth(d% - 1)
= calls%
DEF PROCshow
PRIVATE seen%
seen% = 7 : PRINT ;seen%; "/"; : PROCpeek
ENDPROC
DEF PROCpeek
PRINT ;seen%
ENDPROC
DEF PROCmixed
PRIVATE p% : LOCAL q%
p% += 1 : PRINT ;p%; "/"; q%; "/"; : q% = 9
ENDPROC
DEF PROCfails
PRIVATE k%
k% += 1 : PRINT ;k%; "/";
ERROR 1, "fails"
ENDPROC
DEF PROCtrap
ON ERROR LOCAL PRINT "trapped "; k%; "/"; : ENDPROC
PROCfails
ENDPROC
