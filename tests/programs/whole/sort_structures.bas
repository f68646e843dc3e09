REM An array of structures sorted two ways: by score (an insertion sort that moves whole
REM structures through a spare one) and by name (a shell sort that swaps members).
DIM team{(7) name$, score%, played&}
DIM spare{} = team{(0)}
FOR i% = 0 TO 7 : READ team{(i%)}.name$, team{(i%)}.score%, team{(i%)}.played& : NEXT
DATA Rovers, 31, 20, Athletic, 44, 21, United, 31, 19, Wanderers, 12, 21
DATA Albion, 27, 20, City, 52, 21, Rangers, 44, 20, Town, 8, 18
PRINT "By points:"
PROCby_score
PROCshow
PRINT "By name:"
PROCby_name
PROCshow
END

DEF PROCshow
LOCAL i%
FOR i% = 0 TO 7
  PRINT ;i% + 1; ". "; team{(i%)}.name$; TAB(14); team{(i%)}.score%; TAB(18); team{(i%)}.played&
NEXT
ENDPROC

REM Higher scores first; equal scores keep their order (the sort is stable).
DEF PROCby_score
LOCAL i%, j%
FOR i% = 1 TO 7
  PROCcopy(i%, -1)
  j% = i% - 1
  WHILE FNbefore(j%)
    PROCcopy(j%, j% + 1)
    j% -= 1
  ENDWHILE
  PROCcopy(-1, j% + 1)
NEXT
ENDPROC

DEF FNbefore(j%)
IF j% < 0 THEN = FALSE
= team{(j%)}.score% < spare.score%

REM Copies element `from` to element `to`; -1 is the spare structure.
DEF PROCcopy(from%, to%)
IF from% = -1 THEN team{(to%)} = spare{} : ENDPROC
IF to% = -1 THEN spare{} = team{(from%)} ELSE team{(to%)} = team{(from%)}
ENDPROC

DEF PROCby_name
LOCAL gap%, i%, j%, t%
gap% = 4
WHILE gap% > 0
  FOR i% = gap% TO 7
    j% = i%
    WHILE FNswap_needed(j%, gap%)
      SWAP team{(j%)}.name$, team{(j% - gap%)}.name$
      SWAP team{(j%)}.score%, team{(j% - gap%)}.score%
      t% = team{(j%)}.played& : team{(j%)}.played& = team{(j% - gap%)}.played& : team{(j% - gap%)}.played& = t%
      j% -= gap%
    ENDWHILE
  NEXT
  gap% = gap% DIV 2
ENDWHILE
ENDPROC

DEF FNswap_needed(j%, g%)
IF j% < g% THEN = FALSE
= team{(j% - g%)}.name$ > team{(j%)}.name$
