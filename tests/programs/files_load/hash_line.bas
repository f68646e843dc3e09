#!/usr/bin/env tolvan -quit
10 PRINT "after the host line"
20 REM expect: after the host line
