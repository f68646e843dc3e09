local n = 4000
local a = {}
for i = 0, n do a[i] = 0 end
local x = 12345
for i = 1, n do
  x = (x * 1103 + 12345) & 0xFFFF
  a[i] = x
end
for i = 2, n do
  local v = a[i]
  local j = i - 1
  while j > 0 and a[j] > v do
    a[j + 1] = a[j]
    j = j - 1
  end
  a[j + 1] = v
end
print(a[1], a[n])
