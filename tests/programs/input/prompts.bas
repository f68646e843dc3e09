10 INPUT "Name" N$
20 PRINT N$ :REM expect: NameFred
30 INPUT "Name",N$
40 PRINT N$ :REM expect: Name?Jim
50 INPUT "Name";N$
60 PRINT N$ :REM expect: Name?Ann
70 INPUT N$
80 PRINT N$ :REM expect: ?Bob
90 INPUT "A"A "B"B
100 PRINT ;A;B :REM expect: AB12
110 INPUT "x" 'A
120 PRINT ;A :REM expect: x
130 REM expect: 5
140 INPUT TAB(3) "y"A
150 PRINT ;A :REM expect:    y6
160 INPUT "He said ""hi"""A
170 PRINT ;A :REM expect: He said "hi"7
180 INPUT "p",
190 PRINT :REM expect: p
