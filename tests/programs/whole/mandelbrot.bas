REM Mandelbrot set in sixteen colours, one point per pixel
REM display: golden
MODE 2
FOR PY%=0 TO 1023 STEP 8
  FOR PX%=0 TO 1279 STEP 8
    cr=PX%/1279*3-2.2 : ci=PY%/1023*2.4-1.2
    zr=0 : zi=0 : n%=0
    REPEAT
      t=zr*zr-zi*zi+cr : zi=2*zr*zi+ci : zr=t : n%+=1
    UNTIL n%=15 OR zr*zr+zi*zi>4
    GCOL 0, n% MOD 16
    PLOT 69, PX%, PY%
  NEXT
NEXT
