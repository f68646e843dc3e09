REM Words that are commands at the prompt in lower case are variable names in a program.
old=1:new=old+1:list=new*2:run=list+new
PRINT "";old;new;list;run
REM expect: 1246
X=EVAL("old+new")
PRINT "";X
REM expect: 3
