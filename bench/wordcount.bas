REM Reads a text file line by line with EOF# and GET$#, counts its lines, words and characters,
REM the words of each length, each letter and how often each word comes, and writes a report with BPUT#.
REM Usage: wordcount.bas INPUT REPORT (bench/run.py makes the input, about 6 MB of text)
IF ARGC < 2 THEN PRINT "usage: wordcount.bas input report" : END
size% = 16384 : REM slots of the table of words, a power of two above the words it will hold
DIM length%(20), letter%(255), word$(size% - 1), count%(size% - 1)
lines% = 0 : words% = 0 : chars% = 0 : longest% = 0 : distinct% = 0
F% = OPENIN(ARGV$(1))
IF F% = 0 THEN PRINT "cannot open "; ARGV$(1) : END
WHILE NOT EOF#F%
  L$ = GET$#F%
  lines% += 1
  chars% += LEN(L$)
  IF LEN(L$) > longest% THEN longest% = LEN(L$)
  IF LEN(L$) > 0 THEN FOR I% = 1 TO LEN(L$) : letter%(ASC(MID$(L$, I%, 1))) += 1 : NEXT
  PROCcount(L$)
ENDWHILE
CLOSE#F%
R% = OPENOUT(ARGV$(2))
BPUT#R%, "lines " + STR$(lines%)
BPUT#R%, "words " + STR$(words%) + ", " + STR$(distinct%) + " different"
BPUT#R%, "characters " + STR$(chars%)
BPUT#R%, "longest line " + STR$(longest%)
FOR I% = 1 TO 20
  BPUT#R%, "length " + STR$(I%) + ": " + STR$(length%(I%))
NEXT
FOR I% = ASC("a") TO ASC("z")
  BPUT#R%, "letter " + CHR$(I%) + ": " + STR$(letter%(I%))
NEXT
PRINT ; lines%; " "; words%; " "; distinct%; " "; chars%; " "; longest%
FOR I% = 1 TO 20 : PRINT ; length%(I%); " "; : NEXT : PRINT
FOR I% = ASC("a") TO ASC("z") : PRINT ; letter%(I%); " "; : NEXT : PRINT
REM The ten commonest words, the same counts in alphabetical order
FOR T% = 1 TO 10
  B% = -1
  FOR S% = 0 TO size% - 1
    IF count%(S%) > 0 THEN
      IF B% < 0 THEN
        B% = S%
      ELSE
        IF count%(S%) > count%(B%) OR (count%(S%) = count%(B%) AND word$(S%) < word$(B%)) THEN B% = S%
      ENDIF
    ENDIF
  NEXT
  BPUT#R%, word$(B%) + " " + STR$(count%(B%))
  PRINT word$(B%); " "; count%(B%)
  count%(B%) = -count%(B%)
NEXT
CLOSE#R%
END

REM Counts the words of one line (runs of characters other than spaces) by length, and each in
REM the table of words.
DEF PROCcount(L$)
LOCAL P%, Q%, N%, W%
N% = LEN(L$) : P% = 1
WHILE P% <= N%
  IF MID$(L$, P%, 1) = " " THEN
    P% += 1
  ELSE
    Q% = INSTR(L$, " ", P%)
    IF Q% = 0 THEN Q% = N% + 1
    W% = Q% - P%
    PROCtally(MID$(L$, P%, W%))
    IF W% > 20 THEN W% = 20
    length%(W%) += 1
    words% += 1
    P% = Q% + 1
  ENDIF
ENDWHILE
ENDPROC

REM Adds one to the count of W$ in the table (open addressing: a hash of its length and its
REM first and last characters picks the first slot to look at, then the slots after it).
DEF PROCtally(W$)
LOCAL H%
H% = (LEN(W$) * 977 + ASC(W$) * 31 + ASC(RIGHT$(W$, 1))) AND (size% - 1)
WHILE count%(H%) > 0 AND word$(H%) <> W$
  H% = (H% + 1) AND (size% - 1)
ENDWHILE
IF count%(H%) = 0 THEN
  IF distinct% = size% - 1 THEN ERROR 100, "Too many different words"
  word$(H%) = W$ : distinct% += 1
ENDIF
count%(H%) += 1
ENDPROC
