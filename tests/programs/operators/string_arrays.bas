10 REM String arrays joined with strings and with string arrays
20 DIM S$(2),T$(2),U$(1,1),V$(1,1)
30 S$(0)="a":S$(1)="b":S$(2)="c"
40 T$()=S$()+"x":PRINT T$(0);" ";T$(1);" ";T$(2)          :REM expect: ax bx cx
50 T$()="<"+S$():PRINT T$(0);" ";T$(1);" ";T$(2)          :REM expect: <a <b <c
60 T$()=S$()+S$():PRINT T$(0);" ";T$(1);" ";T$(2)         :REM expect: aa bb cc
70 T$()=(S$()+"1")+S$():PRINT T$(0);" ";T$(1);" ";T$(2)   :REM expect: a1a b1b c1c
80 T$()=S$()+(S$()+"!"):PRINT T$(0);" ";T$(1);" ";T$(2)   :REM expect: aa! bb! cc!
90 T$()=S$()+"":PRINT T$(0);" ";T$(1);" ";T$(2)           :REM expect: a b c
100 T$()=""+S$():PRINT T$(0);" ";T$(1);" ";T$(2)          :REM expect: a b c
110 T$()="("+(S$()+")"):PRINT T$(0);" ";T$(1);" ";T$(2)   :REM expect: (a) (b) (c)
120 U$(0,0)="p":U$(0,1)="q":U$(1,0)="r":U$(1,1)="s"
130 V$()=U$()+U$()+U$():PRINT V$(0,0);" ";V$(1,1)         :REM expect: ppp sss
140 PRINT S$(0);S$(1);S$(2)                               :REM expect: abc
