10 REM A string operand keeps the value it had when a function called later in the expression changes it
20 A$="ab":B$=A$+FNset:PRINT B$;" ";A$                         :REM expect: ab! zz
30 DIM S$(1):S$(1)="one":B$=S$(1)+FNelem:PRINT B$;" ";S$(1)     :REM expect: one! two
40 DIM Z% 20:$Z%="mem":B$=$Z%+FNpoke(Z%):PRINT B$;" ";$Z%        :REM expect: mem! new
50 A$="p":PRINT ;A$<FNset;" ";A$="zz"                           :REM expect: 0 -1
60 A$="ab":B$=A$+MID$(FNset+A$,1):PRINT B$                      :REM expect: ab!zz
70 A$="ab":B$=(A$+"c")+(A$+FNset+A$):PRINT B$                   :REM expect: abcab!zz
80 X%=1:PRINT ;X%+FNinc;" ";X%                                  :REM expect: 11 10
84 A$="ab":X=2.5:B$=A$+STR$(X+FNsetn):PRINT B$                  :REM expect: ab3.5
86 A$="ab":B$=A$+STR$(1.5+(2+FNsetn)):PRINT B$;" ";A$           :REM expect: ab4.5 zz
90 A$="sixteen chars ok":FOR I%=1 TO 100000:B$=A$+FNsame:NEXT:PRINT B$ :REM expect: sixteen chars ok.
95 END
100 DEF FNset:A$="zz":="!"
110 DEF FNelem:S$(1)="two":="!"
120 DEF FNpoke(P%):$P%="new":="!"
130 DEF FNinc:X%=10:=10
140 DEF FNsame:="."
150 DEF FNsetn:A$="zz":=1
