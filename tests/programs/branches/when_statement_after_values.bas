REM A statement may follow a WHEN's values or OTHERWISE on the same line without ':'
DIM a%(3) : a%()=10, 20, 30, 40 : N$="two"
FOR I%=0 TO 5
  CASE I% OF
    WHEN 0 PRINT "zero";
    WHEN 1, 2 PRINT "one or two"; : PRINT "!";
    WHEN a%(1) DIV 10+1 X%=I%*100 : PRINT ;X%;
    WHEN FNfour, LEN("abcde") PROCsay(I%)
    OTHERWISE PRINT "other";
  ENDCASE
  PRINT
NEXT
REM expect: zero
REM expect: one or two!
REM expect: one or two!
REM expect: 300
REM expect: said 4
REM expect: said 5
FOR I%=1 TO 3
  CASE N$ OF
    WHEN "one" PRINT "first"
    WHEN "tw"+"o" N$="three" : PRINT "second"
    WHEN LEFT$("three",5) PRINT "third"
  ENDCASE
NEXT
REM expect: second
REM expect: third
REM expect: third
FOR I%=1 TO 2
  CASE I%*2 OF
    WHEN 2 CASE I% OF
        WHEN 1 PRINT "nested"
      ENDCASE
    OTHERWISE A=PI : PRINT "pi ";A
  ENDCASE
NEXT
REM expect: nested
REM expect: pi 3.14159265
END
DEF FNfour=4
DEF PROCsay(N%) PRINT "said ";N%; : ENDPROC
