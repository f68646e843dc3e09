# Text program files load line by line whatever their line ends: LF, CR LF, CR (the first
# machine's spooled listings) and LF CR; numbered or not, with a "#" line and blank lines, and
# as libraries. Unnumbered lines are numbered by their places, so ERL names the file's line.
for end in '\n' '\r\n' '\r' '\n\r'; do
  printf "10 A%%=6${end}20 PRINT \"six \";A%%${end}30 PRINT \"seven\"${end}" > numbered.bas
  printf "#!/usr/bin/env tolvan${end}PRINT \"first\"${end}${end}PRINT \"third\"${end}PRINT 1/0${end}" > plain.bas
  printf "DEF FNlib=\"from the library\"${end}DEF PROClib${end}PRINT \"proc\"${end}ENDPROC${end}" > lib.bas
  "$TOLVAN" -quit numbered.bas
  "$TOLVAN" -quit plain.bas 2>&1
  printf 'LIBRARY "lib.bas":PRINT FNlib:PROClib\n' > main.bas
  "$TOLVAN" -quit main.bas
done
#> six 6
#> seven
#> first
#> third
#> Division by zero at line 5
#> from the library
#> proc
#> six 6
#> seven
#> first
#> third
#> Division by zero at line 5
#> from the library
#> proc
#> six 6
#> seven
#> first
#> third
#> Division by zero at line 5
#> from the library
#> proc
#> six 6
#> seven
#> first
#> third
#> Division by zero at line 5
#> from the library
#> proc
