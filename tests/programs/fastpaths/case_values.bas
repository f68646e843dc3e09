10 REM CASE values and WHEN values through decoded expressions: integers against floats both
20 REM ways, several values in one WHEN, and a number where a string is wanted.
30 ON ERROR PRINT REPORT$;" at ";ERL:END
40 FOR I%=1 TO 4
50 CASE I%/2 OF
60 WHEN 1,2.0:PRINT "one or two ";I%
70 WHEN 0.5:PRINT "half"
80 OTHERWISE:PRINT "other ";I%
90 ENDCASE
100 CASE I% OF
110 WHEN 1.5,3.0:PRINT "three"
120 ENDCASE
130 NEXT
140 S$="a"
150 CASE S$ OF
160 WHEN "b":PRINT "b"
170 WHEN 1:PRINT "x"
180 ENDCASE
190 REM expect: half
200 REM expect: one or two 2
210 REM expect: other 3
220 REM expect: three
230 REM expect: one or two 4
240 REM expect: Type mismatch: string wanted at 170
