10 REM RND is a 33-bit shift register: the same numbers follow every start and every reseed
20 PRINT ;RND;" ";RND;" ";RND                       :REM expect: 1963966064 1096866606 755142471
30 PRINT ;RND(-1);" ";RND;" ";RND                   :REM expect: -1 -2147481601 -1065353224
40 PRINT STR$(RND(1));" ";STR$(RND(0));" ";STR$(RND(0)) :REM expect: 0.001934058731 0.001934058731 0.001934058731
50 PRINT ;RND(6);RND(6);RND(6)                      :REM expect: 456
60 X=RND(-123456789):PRINT ;RND(1000);" ";RND(1000);" ";RND(1000);" ";RND :REM expect: 511 65 814 -2063067592
70 X=RND(-7):FOR I%=1 TO 8:PRINT ;RND(2);:NEXT:PRINT :REM expect: 22122222
80 X=RND(-7):PRINT STR$(RND(0));" ";RND;" ";RND    :REM expect: 0.9765624998 -2147457028 -964690023
90 PRINT RND(1;)
100 REM expect error: ')' missing at line 90
