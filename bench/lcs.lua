-- The longest common subsequence of two 2,000-character strings by a 2-D table, three times
-- over different strings.
local function lcs(a, b, n)
  local table = {}
  for i = 0, n do
    local row = {}
    for j = 0, n do row[j] = 0 end
    table[i] = row
  end
  for i = 1, n do
    local ai, row, above = a[i], table[i], table[i - 1]
    for j = 1, n do
      if ai == b[j] then
        row[j] = above[j - 1] + 1
      elseif above[j] >= row[j - 1] then
        row[j] = above[j]
      else
        row[j] = row[j - 1]
      end
    end
  end
  return table[n][n]
end

local function main()
  local n, seed, total = 2000, 12345, 0
  for _ = 1, 3 do
    local a, b = {}, {}
    for i = 1, n do
      seed = (seed * 75 + 74) % 65537
      a[i] = 65 + seed % 4
      seed = (seed * 75 + 74) % 65537
      b[i] = 65 + seed % 4
    end
    total = total + lcs(a, b, n)
  end
  print(total)
end

main()
