REM 10000 lines of text scrolling up a magnified 640 x 256 screen.
MODE 12:CLG
FOR I%=1 TO 10000
  PRINT "Line ";I%;" of text that scrolls the whole screen up by one row"
NEXT
