10 REM An array read in a decoded expression, made LOCAL again in a procedure: without a new
20 REM DIM the element has no dimensions, with one the new array is read, and on return the old.
30 DIM A%(3):A%(2)=5
40 FOR I%=1 TO 3:PRINT ;A%(2)+1:PROCp(1):NEXT
50 PROCp(0)
60 PRINT ;A%(2)+1
70 END
80 DEF PROCp(D%)
90 LOCAL A%()
100 ON ERROR LOCAL PRINT REPORT$:ENDPROC
110 IF D% THEN DIM A%(4):A%(2)=7
120 PRINT ;A%(2)+1
130 ENDPROC
140 REM expect: 6
150 REM expect: 8
160 REM expect: 6
170 REM expect: 8
180 REM expect: 6
190 REM expect: 8
200 REM expect: The dimensions of array 'A%()' have not been defined
210 REM expect: 6
