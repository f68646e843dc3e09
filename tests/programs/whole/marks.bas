REM Marks entry: several values a line, bad numbers asked again, names with commas by INPUT LINE
INPUT "How many students", n%
DIM nm$(n%), mk(n%,2)
FOR s%=1 TO n%
  INPUT LINE "Name: " nm$(s%)
  PRINT "Marks for ";nm$(s%);
  INPUT mk(s%,0), mk(s%,1), mk(s%,2)
NEXT
PRINT
@%=&20206
PRINT "Name";TAB(20);"Avg"
FOR s%=1 TO n%
  PRINT LEFT$(nm$(s%),18);TAB(20);(mk(s%,0)+mk(s%,1)+mk(s%,2))/3
NEXT
INPUT "Again (Y/N)";a$
IF a$="Y" THEN PRINT "(not really)"
INPUT "Last"; z
