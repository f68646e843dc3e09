local s = 0
for i = 1, 6000000 do
  s = s + (i & 255)
end
print(s)
