REM Sorting names with SWAP, then finding them by binary search
DIM N$(7)
FOR I%=1 TO 7:READ N$(I%):NEXT
DATA Pear,apple,Fig,Banana,cherry,Date,Elder
REM bubble sort, case-sensitive (upper case sorts first)
REPEAT
  S%=FALSE
  FOR I%=1 TO 6
    IF N$(I%)>N$(I%+1) THEN SWAP N$(I%),N$(I%+1):S%=TRUE
  NEXT
UNTIL NOT S%
FOR I%=1 TO 7:PRINT N$(I%);" ";:NEXT:PRINT
FOR K%=1 TO 3
  READ W$
  PRINT W$;": ";FNfind(W$)
NEXT
DATA Fig,cherry,Grape
END
DEF FNfind(W$)
LOCAL L%,H%,M%
L%=1:H%=7
WHILE L%<=H%
  M%=(L%+H%) DIV 2
  IF N$(M%)=W$ THEN =M%
  IF N$(M%)<W$ THEN L%=M%+1 ELSE H%=M%-1
ENDWHILE
=0
REM expect: Banana Date Elder Fig Pear apple cherry 
REM expect: Fig: 4
REM expect: cherry: 7
REM expect: Grape: 0
