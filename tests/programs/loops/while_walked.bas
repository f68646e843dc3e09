REM ENDWHILE conditions that need the decoded walk (an AND of comparisons, an array element):
REM an insertion sort, then an error raised in the condition is reported on the WHILE's line.
DIM A%(6):A%()=-999,5,3,1,4,2,0
FOR I%=2 TO 6:V%=A%(I%):J%=I%
WHILE A%(J%-1)>V% AND J%>1
A%(J%)=A%(J%-1):J%-=1
ENDWHILE
A%(J%)=V%:NEXT
FOR I%=1 TO 6:PRINT ;A%(I%);" ";:NEXT:PRINT
REM expect: 0 1 2 3 4 5 
K%=3
ON ERROR PRINT REPORT$;" at line ";ERL:END
WHILE 10 DIV K%+1
K%-=1:PRINT K%
ENDWHILE
REM expect:          2
REM expect:          1
REM expect:          0
REM expect: Division by zero at line 13
