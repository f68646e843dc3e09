local t = 0
for j = 1, 2000 do
  local a = ""
  for i = 1, 200 do
    a = a .. string.char(65 + i % 26)
  end
  t = t + #a + string.byte(a, 100)
end
print(t)
