10 REM Each element of a joined string array is limited to 65536 characters
20 A$="xxxxxxxxxxxxxxxx"
30 A$=A$+A$:A$=A$+A$:A$=A$+A$:A$=A$+A$:A$=A$+A$:A$=A$+A$
40 A$=A$+A$:A$=A$+A$:A$=A$+A$:A$=A$+A$:A$=A$+A$
50 DIM S$(1),T$(1):S$(0)=A$:S$(1)="short"
60 T$()=S$()+A$:PRINT ;LEN(T$(0));" ";LEN(T$(1))  :REM expect: 65536 32773
70 T$()=A$+S$():PRINT ;LEN(T$(0));" ";RIGHT$(T$(1),6) :REM expect: 65536 xshort
80 T$()=(S$()+"")+S$():PRINT ;LEN(T$(0));" ";T$(1) :REM expect: 65536 shortshort
90 T$()=(S$()+"y")+S$()
100 REM expect error: Character string is too long at line 90
