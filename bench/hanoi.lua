local moves, check = 0, 0
local function hanoi(n, f, t, v)
  if n == 0 then return end
  hanoi(n - 1, f, v, t)
  moves = moves + 1
  check = (check * 3 + f * 4 + t) & 0xFFFFF
  hanoi(n - 1, v, t, f)
end
hanoi(23, 1, 3, 2)
print(moves, check)
