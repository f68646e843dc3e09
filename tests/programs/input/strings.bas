10 INPUT A$,B$
20 PRINT "[";A$;"][";B$;"]" :REM expect: ?[He said "hi"][next]
30 INPUT A$,B$
40 PRINT "[";A$;"][";B$;"]" :REM expect: ?[abc  ][def]
50 INPUT LINE A$
60 PRINT "[";A$;"]" :REM expect: ?[  a, "b" ,c]
70 LINE INPUT A$,B$
80 PRINT "[";A$;"][";B$;"]" :REM expect: ??[x,y][ z]
90 INPUT A$,B$
100 PRINT "[";A$;"][";B$;"]" :REM expect: ?[][q]
110 DIM S% 20:INPUT $S%
120 PRINT $S%;S%?4 :REM expect: ?text13
130 INPUT A$
140 PRINT "[";A$;"]" :REM expect: ?[""]
150 INPUT A$
160 PRINT "[";A$;"]" :REM expect: ?Warning: '"' missing at line 150
170 REM expect: [abc]
