REM Through a pipe the bytes of text go out as they are, UTF-8 or not, and POS counts them
PRINT "héllo ♛"; POS           :REM expect: héllo ♛10
PRINT CHR$(233); CHR$(195); CHR$(169); POS
REM (the line below holds the byte 233 itself, then the two bytes of a UTF-8 e-acute)
REM expect: �é3
