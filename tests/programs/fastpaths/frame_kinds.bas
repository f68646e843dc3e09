10 REM Calls through compiled frames with formals of every kind: strings, arrays, RETURN
20 REM parameters, indirection, many formals, calls as arguments, conversions and errors.
30 DIM a%(3),b(2),s$(2):a%(1)=11:b(1)=1.5:s$(1)="one"
40 x%=1:y=2.5:t$="tee":DIM M% 20:!M%=77:M%?8=9:$(M%+10)="mem"
50 FOR I%=1 TO 3
60   PROCstr(t$,"lit"+STR$(I%),x%):PRINT t$
70   PROCarr(a%(),b(),s$()):PRINT ;a%(1);" ";b(1);" ";s$(1)
80   r%=I%:r=I%/2:r$="r":PROCret(r%,r,r$):PRINT ;r%;" ";r;" ";r$
90   PRINT FNret(r%)+r%
100  p%=M%:q%=M%+8:r%=M%+10:PROCind(I%*5,I%+1,"new"+STR$(I%)):PRINT ;!M%;" ";M%?8;" ";$(M%+10)
110  PRINT FNten(1,2,3,4,5,6,7,8,9,I%)
120  PRINT FNmix(I%,y,t$,a%())
130  PRINT FNtak(6+I%,4,2)
140  PRINT FNswap(x%,y);" ";FNswap(y,x%)
150  PRINT FNst("a",I%)
160 NEXT
170 PRINT FNfl(7.9,-7.9)
180 ON ERROR LOCAL PRINT "trapped ";ERR;" ";REPORT$;" at ";ERL:GOTO 200
190 PRINT FNfl(1,1E10)
200 ON ERROR LOCAL PRINT "trapped ";ERR;" ";REPORT$;" at ";ERL:GOTO 220
210 PROCstr(1,"x",2)
220 ON ERROR LOCAL PRINT "trapped ";ERR;" ";REPORT$;" at ";ERL:GOTO 240
230 PRINT FNmix(1,2,3,a%())
240 ON ERROR LOCAL PRINT "trapped ";ERR;" ";REPORT$;" at ";ERL:GOTO 260
250 PRINT FNmix(1,2,"s",b())
260 ON ERROR LOCAL PRINT "trapped ";ERR;" ";REPORT$;" at ";ERL:GOTO 280
270 PRINT FNten(1,2,3,4,5,6,7,8,9,1 DIV 0)
280 ON ERROR LOCAL PRINT "trapped ";ERR;" ";REPORT$;" at ";ERL:GOTO 300
290 PROCret(1,r,r$)
300 ON ERROR OFF:PRINT FNlocal(3);" ";FNlocal(0)
310 TRACE PROC:PRINT FNten(1,1,1,1,1,1,1,1,1,1):PROCstr("a","b",1):TRACE OFF:PRINT
320 PRINT FNtak(FNtak(3,2,1),FNtak(2,3,1),FNtak(1,2,3))
330 END
400 DEF PROCstr(p$,q$,n%):t$=p$+q$+STR$(n%):p$="changed":ENDPROC
410 DEF PROCarr(i%(),f(),z$()):i%(1)+=1:f(1)=f(1)*2:z$(1)+="!":ENDPROC
420 DEF PROCret(RETURN i%,RETURN f,RETURN z$):i%+=10:f=f*3:z$=z$+"s":ENDPROC
430 DEF FNret(RETURN n%):n%=n%*2:=1
440 DEF PROCind(!p%,?q%,$r%):PRINT ;!p%;" ";?q%;" ";$r%:ENDPROC
450 DEF FNten(a,b,c,d,e,f,g,h,i,j)=a+b*2+c*3+d*4+e*5+f*6+g*7+h*8+i*9+j*10
460 DEF FNmix(n%,f,s$,a%()):=n%+f+LEN(s$)+a%(1)
470 DEF FNtak(x%,y%,z%)
480 IF y%>=x% THEN =z%
490 =FNtak(FNtak(x%-1,y%,z%),FNtak(y%-1,z%,x%),FNtak(z%-1,x%,y%))
500 DEF FNswap(y,x%)=y*10+x%
510 DEF FNst(s$,n%)=STRING$(n%,s$)+STR$(n%)
520 DEF FNfl(i%,j%)=i%*100+j%
530 DEF FNlocal(n%):LOCAL k%,s$:k%=n%*2:s$="L":IF n%>0 THEN =s$+STR$(LEN(FNlocal(n%-1))+k%) ELSE =s$
1000 REM expect: teelit11
1010 REM expect: 12 3 one!
1020 REM expect: 11 1.5 rs
1030 REM expect:         23
1040 REM expect: 5 2 new1
1050 REM expect: 77 9 mem
1060 REM expect:        295
1070 REM expect:       23.5
1080 REM expect:          4
1090 REM expect:         12 26
1100 REM expect: a1
1110 REM expect: teelit11lit21
1120 REM expect: 13 6 one!!
1130 REM expect: 12 3 rs
1140 REM expect:         25
1150 REM expect: 10 3 new2
1160 REM expect: 77 9 mem
1170 REM expect:        305
1180 REM expect:       30.5
1190 REM expect:          3
1200 REM expect:         12 26
1210 REM expect: aa2
1220 REM expect: teelit11lit21lit31
1230 REM expect: 14 12 one!!!
1240 REM expect: 13 4.5 rs
1250 REM expect:         27
1260 REM expect: 15 4 new3
1270 REM expect: 77 9 mem
1280 REM expect:        315
1290 REM expect:       37.5
1300 REM expect:          4
1310 REM expect:         12 26
1320 REM expect: aaa3
1330 REM expect:        693
1340 REM expect: trapped 20 Number is out of range at 190
1350 REM expect: trapped 6 Type mismatch: string wanted for PROC/FN parameter no. 1 at 210
1360 REM expect: trapped 6 Type mismatch: string wanted for PROC/FN parameter no. 3 at 230
1370 REM expect: trapped 6 Type mismatch: number wanted for PROC/FN parameter no. 4 at 250
1380 REM expect: trapped 18 Division by zero at 270
1390 REM expect: trapped 16 Syntax error at 290
1400 REM expect: L8 L
1410 REM expect: ==>FNten FNten-->         55
1420 REM expect: ==>PROCstr PROCstr--> 
1430 REM expect:          2
