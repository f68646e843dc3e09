local t = 0
local i = 0
local function sub()
  t = t + (i & 15)
end
for j = 1, 3000000 do i = j; sub() end
print(t)
