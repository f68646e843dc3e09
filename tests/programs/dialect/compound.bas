REM compound assignment: place op= e means place = place op (e), on every kind of place
Fact = 1 : FOR N% = 1 TO 10 : Fact *= N% : NEXT : PRINT ;Fact          :REM expect: 3628800
N% = 100 : B% = 7 : N% DIV= B% : PRINT ;N%                              :REM expect: 14
M% = -100 : M% MOD= 7 : PRINT ;M%                                       :REM expect: -2
b = 12 : x = 3 : b OR= x : PRINT ;b                                     :REM expect: 15
b AND= 6 : PRINT ;b                                                     :REM expect: 6
b EOR= 5 : PRINT ;b                                                     :REM expect: 3
y = 10 : y /= 4 : PRINT ;y                                              :REM expect: 2.5
I% = 10 : I% /= 4 : PRINT ;I%                                           :REM expect: 2
REM the whole right-hand side is the operand: 6 * (2 + 1), not 6 * 2 + 1
A% = 6 : A% *= 2 + 1 : PRINT ;A%                                        :REM expect: 18
c = 100 : c DIV= 3 + 4 : PRINT ;c                                       :REM expect: 14
c = 7.9 : c MOD= 4 : PRINT ;c                                           :REM expect: 3
Z% = 5 : Z% *= Z% : PRINT ;Z%                                           :REM expect: 25
REM a place never assigned starts at zero, as with +=
unknown *= 5 : PRINT ;unknown                                           :REM expect: 0
REM array elements: the subscript is evaluated once
DIM r%(3), m(2, 2) : r%() = 10, 20, 30, 40
calls% = 0 : r%(FNtwo) *= 3 : PRINT ;r%(2);" ";calls%                   :REM expect: 90 1
m(1, 2) = 9 : m(1, 2) /= 2 : PRINT ;m(1, 2)                             :REM expect: 4.5
m(2, 1) = 5 : m(2, 1) EOR= 3 : PRINT ;m(2, 1)                           :REM expect: 6
REM indirection: words, bytes, floats, with and without a base variable
DIM p% 32 : !p% = 5 : !p% *= 7 : PRINT ;!p%                             :REM expect: 35
p%?4 = 200 : p%?4 DIV= 3 : PRINT ;p%?4                                  :REM expect: 66
p%!8 = 9 : p%!8 EOR= 1 : PRINT ;p%!8                                    :REM expect: 8
?p% = 3 : ?p% *= 100 : PRINT ;?p%                                       :REM expect: 44
|(p% + 16) = 1.5 : |(p% + 16) *= 4 : PRINT ;|(p% + 16)                  :REM expect: 6
q% = p% + 8 : q%!0 OR= 6 : PRINT ;!q%                                   :REM expect: 14
REM whole numeric arrays, by a number or element by element by an array
DIM v(3), w%(3) : v() = 1, -2, 3, -4 : v() *= -1
PRINT ;v(0);" ";v(1);" ";v(2);" ";v(3)                                  :REM expect: -1 2 -3 4
w%() = 10, 20, 30, 40 : w%() DIV= 3 : PRINT ;w%(0);" ";w%(1);" ";w%(3)  :REM expect: 3 6 13
w%() AND= &E : PRINT ;w%(0);" ";w%(1);" ";w%(2);" ";w%(3)               :REM expect: 2 6 10 12
w%() MOD= 5 : PRINT ;SUM(w%())                                          :REM expect: 5
v() *= v() : PRINT ;SUM(v())                                            :REM expect: 30
w%() = 1, 2, 4, 8 : v() /= w%() : PRINT ;v(1);" ";v(3)                  :REM expect: 2 2
w%() OR= 3 : PRINT ;w%(2)                                               :REM expect: 7
END
DEF FNtwo
calls% += 1
= 2
