#!/usr/bin/env tolvan
REM The "#" line is skipped but still counts: the program's lines are numbered as the file's
PRINT 1/0
REM expect error: Division by zero at line 3
