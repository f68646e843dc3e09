REM A tiny bitmap font in a byte array, drawn into a text canvas of bytes; the message is kept
REM as a zero-terminated string in memory, and a structure describes the canvas.
DIM glyph&(4, 4)   : REM one glyph: 5 rows of 5 bits, one byte each
DIM font{(3) ch&, rows&(4)}
DIM canvas{w%, h%, ink&, paper&, cells%}
DIM msg% 16
$$msg% = "HIT"
RESTORE
FOR g% = 0 TO 3
  READ c$ : font{(g%)}.ch& = ASC(c$)
  FOR r% = 0 TO 4 : READ font{(g%)}.rows&(r%) : NEXT
NEXT
DATA H, 17, 17, 31, 17, 17
DATA I, 14, 4, 4, 4, 14
DATA T, 31, 4, 4, 4, 4
DATA ?, 14, 17, 6, 0, 4
canvas.w% = 6 * LEN($$msg%) : canvas.h% = 5 : canvas.ink& = ASC("#") : canvas.paper& = ASC(".")
DIM cells% canvas.w% * canvas.h%
canvas.cells% = cells%
PROCclear(canvas{})
FOR i% = 0 TO LEN($$msg%) - 1
  PROCdraw(canvas{}, FNglyph(msg%?i%), i% * 6)
NEXT
PROCshow(canvas{})
PRINT "Bytes of ink: "; FNcount(canvas{}, canvas.ink&)
n& = 3 * canvas.w% * canvas.h% : PRINT "Three canvases: "; 3 * canvas.w% * canvas.h%; " cells, "; n&; " as a byte"
END

DEF FNglyph(code%)
LOCAL g%
FOR g% = 0 TO 3 : IF font{(g%)}.ch& = code% THEN = g%
NEXT
= 3

DEF PROCclear(c{})
LOCAL i%
FOR i% = 0 TO c.w% * c.h% - 1 : c.cells%?i% = c.paper& : NEXT
ENDPROC

DEF PROCdraw(c{}, g%, x%)
LOCAL r%, b%, bits&
FOR r% = 0 TO 4
  bits& = font{(g%)}.rows&(r%)
  FOR b% = 0 TO 4
    IF bits& AND 2 ^ (4 - b%) THEN c.cells%?(r% * c.w% + x% + b%) = c.ink&
  NEXT
NEXT
ENDPROC

DEF PROCshow(c{})
LOCAL r%, line$
FOR r% = 0 TO c.h% - 1
  line$ = ""
  FOR x% = 0 TO c.w% - 1 : line$ += CHR$(c.cells%?(r% * c.w% + x%)) : NEXT
  PRINT line$
NEXT
ENDPROC

DEF FNcount(c{}, v&)
LOCAL i%, n%
FOR i% = 0 TO c.w% * c.h% - 1 : IF c.cells%?i% = v& THEN n% += 1
NEXT
= n%
