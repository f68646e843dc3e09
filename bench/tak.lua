local function tak(x, y, z)
  if y >= x then return z end
  return tak(tak(x - 1, y, z), tak(y - 1, z, x), tak(z - 1, x, y))
end
local t = 0
for _ = 1, 12 do t = t + tak(24, 16, 8) end
print(t)
