REM Towers of Hanoi: a recursive PROC of four parameters.
M%=0
S%=0
PROChanoi(23,1,3,2)
PRINT M%,S%
END
DEF PROChanoi(n%,f%,t%,v%)
IF n%=0 THEN ENDPROC
PROChanoi(n%-1,f%,v%,t%)
M%=M%+1
S%=(S%*3+f%*4+t%) AND &FFFFF
PROChanoi(n%-1,v%,t%,f%)
ENDPROC
