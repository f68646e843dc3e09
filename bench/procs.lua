local t = 0
local function add(a, b)
  local c, d
  c = a % 7
  d = c * b
  t = t + d
end
for i = 1, 3000000 do add(i, 3) end
print(t)
