local n = 50000
local f = {}
local c = 0
for r = 1, 40 do
  c = 0
  for i = 2, n do f[i] = 1 end
  for i = 2, n do
    if f[i] ~= 0 then
      c = c + 1
      for k = i + i, n, i do f[k] = 0 end
    end
  end
end
print(c)
