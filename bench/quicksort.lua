local function qsort(a, l, r)
  local i, j = l, r
  local p = a[(l + r) // 2]
  repeat
    while a[i] < p do i = i + 1 end
    while a[j] > p do j = j - 1 end
    if i <= j then
      a[i], a[j] = a[j], a[i]
      i = i + 1
      j = j - 1
    end
  until i > j
  if l < j then qsort(a, l, j) end
  if i < r then qsort(a, i, r) end
end
local n = 50000
local a = {}
for i = 0, n do a[i] = 0 end
local c = 0
for r = 1, 24 do
  local s = r
  for i = 1, n do
    s = (s * 75 + 74) % 65537
    a[i] = s
  end
  qsort(a, 1, n)
  for i = 1, n, 97 do c = (c * 31 + a[i]) & 0xFFFFFF end
end
print(c)
