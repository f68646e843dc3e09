local function bubble(a, n)
  for i = n, 2, -1 do
    for j = 1, i - 1 do
      if a[j] > a[j + 1] then a[j], a[j + 1] = a[j + 1], a[j] end
    end
  end
end
local n = 7500
local a = {}
for i = 0, n do a[i] = 0 end
local s = 7
for i = 1, n do
  s = (s * 75 + 74) % 65537
  a[i] = s
end
bubble(a, n)
local c = 0
for i = 1, n do c = (c * 31 + a[i]) & 0xFFFFFF end
print(c)
