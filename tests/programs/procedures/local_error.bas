10 REM LOCAL ERROR with ON ERROR LOCAL inside a PROC and inside functions
20 ON ERROR PRINT "outer: ";REPORT$:END
30 PROCe
40 REM expect: local: Tried to take square root of a negative number
50 PRINT "back"
60 REM expect: back
70 PRINT ;FNsafe(0);" ";FNsafe(4)
80 REM expect: -1 2.5
90 T=0:FOR I%=1 TO 12:T=T+FNev("1/0"):NEXT:PRINT ;T;" ";FNev("2+3")
100 REM expect: -1188 5
104 T=0:FOR I%=1 TO 12:T=T+EVAL("FNsafe(0)"):NEXT:PRINT ;T
106 REM expect: -12
110 PRINT ;FNouter
120 REM expect: 77
130 X=1/0
140 REM expect: outer: Division by zero
150 DEF PROCe
160 LOCAL ERROR
170 ON ERROR LOCAL PRINT "local: ";REPORT$:ENDPROC
180 Y=SQR(-1)
190 PRINT "not reached":ENDPROC
200 DEF FNsafe(d)
210 LOCAL ERROR
220 ON ERROR LOCAL =-1
230 =10/d
240 DEF FNev(e$)
250 LOCAL ERROR
260 ON ERROR LOCAL =-99
270 =EVAL(e$)
280 DEF FNouter
290 LOCAL ERROR
300 ON ERROR LOCAL =77
310 =FNinner
320 DEF FNinner=1/0
