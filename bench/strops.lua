-- String work: building a string with .., string.find, sub, byte, char and comparisons.
local function main()
  local total, best = 0, ""
  for rnd = 1, 1200 do
    local text = ""
    for i = 1, 2000 do
      text = text .. string.char(97 + (i * 7 + rnd) % 26)
      if i % 9 == 0 then text = text .. " " end
    end
    local vowels = 0
    for i = 1, #text do
      local c = string.byte(text, i)
      if c == 97 or c == 101 or c == 105 or c == 111 or c == 117 then vowels = vowels + 1 end
    end
    best = ""
    local pos, count = 1, 0
    repeat
      local i = string.find(text, " ", pos, true)
      if i == nil then i = #text + 1 end
      local word = string.sub(text, pos, i - 1)
      if word > best then best = word end
      if string.sub(word, 1, 1) == "a" then count = count + 1 end
      pos = i + 1
    until pos > #text
    total = total + vowels + count
  end
  print(total .. " " .. best)
end

main()
