local s = 0.0
local i = 1.0
while i <= 3000000 do
  s = s + math.sqrt(i) * 1.5
  i = i + 1
end
print(math.floor(s / 1000))
