REM N-body: floating point in a PROC with many LOCAL variables.
B%=5
DIM X(B%),Y(B%),Z(B%),U(B%),V(B%),W(B%),M(B%)
FOR I%=1 TO B%
  X(I%)=I%*1.25-3.5
  Y(I%)=(I% MOD 3)*0.75-0.5
  Z(I%)=(I% MOD 2)*0.5-0.25
  U(I%)=(3-I%)*0.125
  V(I%)=(I% MOD 4)*0.0625-0.09375
  W(I%)=(2-I%)*0.03125
  M(I%)=I%*0.5+0.25
NEXT
PRINT FNenergy
FOR S%=1 TO 300000
  PROCadvance(1/128)
NEXT
PRINT FNenergy
END
DEF PROCadvance(dt)
LOCAL i%,j%,dx,dy,dz,d2,mag,mi,mj
FOR i%=1 TO B%-1
  mi=M(i%)
  FOR j%=i%+1 TO B%
    dx=X(i%)-X(j%)
    dy=Y(i%)-Y(j%)
    dz=Z(i%)-Z(j%)
    d2=dx*dx+dy*dy+dz*dz+0.01
    mag=dt/(d2*SQR(d2))
    mj=M(j%)*mag
    U(i%)=U(i%)-dx*mj
    V(i%)=V(i%)-dy*mj
    W(i%)=W(i%)-dz*mj
    mj=mi*mag
    U(j%)=U(j%)+dx*mj
    V(j%)=V(j%)+dy*mj
    W(j%)=W(j%)+dz*mj
  NEXT
NEXT
FOR i%=1 TO B%
  X(i%)=X(i%)+dt*U(i%)
  Y(i%)=Y(i%)+dt*V(i%)
  Z(i%)=Z(i%)+dt*W(i%)
NEXT
ENDPROC
DEF FNenergy
LOCAL i%,j%,e,dx,dy,dz
e=0
FOR i%=1 TO B%
  e=e+0.5*M(i%)*(U(i%)*U(i%)+V(i%)*V(i%)+W(i%)*W(i%))
NEXT
FOR i%=1 TO B%-1
  FOR j%=i%+1 TO B%
    dx=X(i%)-X(j%)
    dy=Y(i%)-Y(j%)
    dz=Z(i%)-Z(j%)
    e=e-M(i%)*M(j%)/SQR(dx*dx+dy*dy+dz*dz+0.01)
  NEXT
NEXT
=INT(e*1E6)
