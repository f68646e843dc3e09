local total = 0
local function inner(a, b, c, d)
  total = (total + a + b - c + d) & 0xFFFFF
end
local function middle(p, q, r)
  local a, b
  a = p & 255
  b = q - r
  inner(a, b, p, 1)
end
local function outer(x, y)
  local s
  s = x + y
  middle(s, x, y)
end
for i = 1, 8000000 do outer(i, 3) end
print(total)
