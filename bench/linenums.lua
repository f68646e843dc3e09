-- The same work as the numbered BASIC program: the primes below 700,000 by trial division, and
-- the sum of their digits, with a function for the digits.
local function digit_sum(m)
  local s = 0
  while m ~= 0 do
    s = s + m % 10
    m = m // 10
  end
  return s
end

local function main()
  local count, total = 0, 0
  for n = 2, 699999 do
    local d, prime = 2, true
    while d * d <= n do
      if n % d == 0 then prime = false break end
      d = d + 1
    end
    if prime then
      count = count + 1
      total = total + digit_sum(n)
    end
  end
  print(count .. " " .. total)
end

main()
