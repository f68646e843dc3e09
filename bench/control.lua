local a, b, c, d = 0, 0, 0, 0
local i = 0
repeat
  i = i + 1
  local m = i % 4
  if m == 0 then a = a + 1
  elseif m == 1 then b = b + 2
  elseif m == 2 then c = c + 3
  else d = d + 4 end
  if i % 3 == 0 then a = a + 1 else b = b + 1 end
until i >= 2000000
print(a, b, c, d)
