REM XLATE$ with a string table, an array table and none; STRING$ bounds
PRINT XLATE$("");"|";XLATE$("abc","");"|";XLATE$("Hello WORLD 123") :REM expect: |abc|hello world 123
PRINT ASC(XLATE$(CHR$200))                                         :REM expect:        200
T$=STRING$(65," ")+"xyz":PRINT XLATE$("ABCD",T$)                   :REM expect: xyzD
PRINT XLATE$(CHR$0+CHR$1,"pq")                                     :REM expect: pq
DIM T$(100):T$(65)="zq":T$(66)=""
PRINT XLATE$("ABC",T$());"|";XLATE$("",T$());"|"                   :REM expect: zBC||
PRINT XLATE$("e"+CHR$101,T$())                                     :REM expect: ee
PRINT "[";STRING$(-1,"ab");"][";STRING$(2,"");"]"                  :REM expect: [][]
PRINT ;LEN(STRING$(65536,"a"));" ";LEN(STRING$(32768,"ab"))      :REM expect: 65536 65536
ON ERROR PRINT REPORT$:GOTO 13
PRINT STRING$(65537,"a")                                           :REM expect: Character string is too long
ON ERROR PRINT REPORT$:GOTO 15
PRINT XLATE$("a",5)                                                :REM expect: Type mismatch: string wanted
ON ERROR PRINT REPORT$:GOTO 18
DIM M$(2,2)
PRINT XLATE$("a",M$())                                             :REM expect: Type mismatch: array must have only one dimension
ON ERROR PRINT REPORT$:GOTO 20
PRINT STRING$(2 "a")                                               :REM expect: ',' missing
ON ERROR OFF
PRINT STRING$(2,"a";)
REM expect error: ')' missing at line 21
