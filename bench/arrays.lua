local n = 1000
local a, b, c = {}, {}, {}
for i = 0, n do a[i] = i + 0.0; b[i] = 1.0; c[i] = 0.0 end
for r = 1, 3000 do
  for i = 0, n do c[i] = a[i] + b[i] end
  for i = 0, n do c[i] = c[i] * 2 end
  for i = 0, n do a[i] = c[i] - a[i] end
end
print(math.floor(a[1]), math.floor(a[n]), math.floor(c[0]))
