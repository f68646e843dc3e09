local function insertion(a, n)
  for i = 2, n do
    local v = a[i]
    local j = i - 1
    while j > 0 and a[j] > v do
      a[j + 1] = a[j]
      j = j - 1
    end
    a[j + 1] = v
  end
end
local n = 12000
local a = {}
for i = 0, n do a[i] = 0 end
local s = 11
for i = 1, n do
  s = (s * 75 + 74) % 65537
  a[i] = s
end
insertion(a, n)
local c = 0
for i = 1, n do c = (c * 31 + a[i]) & 0xFFFFFF end
print(c)
