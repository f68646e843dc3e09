10 REM RUN "file" loads the program and runs it; the static variables survive
20 A%=5:X=1
30 RUN "fixtures/chained.bas"
40 REM expect: chained 5
50 REM expect: done
