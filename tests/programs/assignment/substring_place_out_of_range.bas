10 REM LEFT$( MID$( RIGHT$( over a $ place that cannot be written fail without keeping the new text's string memory
20 DIM B% 100:$B%="abcdef":L%=LOMEM:LOMEM=L%+1024
30 ON ERROR N%=N%+1:IF N%<60 THEN GOTO (40+10*(N% MOD 3)) ELSE PRINT REPORT$;" ";$B%;" ";STR$(ERL):END
40 LEFT$($B%)=STRING$(60000,"x")
50 MID$($B%,2)=STRING$(60000,"y")
60 RIGHT$($B%,3)=STRING$(60000,"z")
70 REM expect: Address is out of range abcdef 60
