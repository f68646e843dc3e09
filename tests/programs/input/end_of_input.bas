10 INPUT A
20 PRINT ;A :REM expect: ?1
30 INPUT B
40 REM expect error: ?Have reached end of input at line 30
