-- Reads a text file line by line, counts its lines, words and characters, the words of each
-- length, each letter and how often each word comes, and writes a report. Usage: wordcount.lua INPUT REPORT
local function count_file(path)
  local lengths = {}
  for i = 1, 20 do lengths[i] = 0 end
  local counts, distinct = {}, 0
  local letters = {}
  for i = 0, 255 do letters[i] = 0 end
  local lines, words, chars, longest = 0, 0, 0, 0
  for line in io.lines(path) do
    line = line:gsub("\r$", "")
    lines = lines + 1
    chars = chars + #line
    if #line > longest then longest = #line end
    for i = 1, #line do
      local b = line:byte(i)
      letters[b] = letters[b] + 1
    end
    for word in line:gmatch("[^ ]+") do
      words = words + 1
      local n = #word
      if n > 20 then n = 20 end
      lengths[n] = lengths[n] + 1
      local c = counts[word]
      if c == nil then
        distinct = distinct + 1
        counts[word] = 1
      else
        counts[word] = c + 1
      end
    end
  end
  return lines, words, distinct, chars, longest, lengths, letters, counts
end

local function commonest(counts, n)
  local list = {}
  for word, c in pairs(counts) do list[#list + 1] = {word, c} end
  table.sort(list, function(a, b)
    if a[2] ~= b[2] then return a[2] > b[2] end
    return a[1] < b[1]
  end)
  local top = {}
  for i = 1, math.min(n, #list) do top[i] = list[i] end
  return top
end

if #arg < 2 then
  print("usage: wordcount.lua input report")
else
  local lines, words, distinct, chars, longest, lengths, letters, counts = count_file(arg[1])
  local top = commonest(counts, 10)
  local out = assert(io.open(arg[2], "w"))
  out:write("lines ", lines, "\n", "words ", words, ", ", distinct, " different\n",
            "characters ", chars, "\n", "longest line ", longest, "\n")
  for i = 1, 20 do out:write("length ", i, ": ", lengths[i], "\n") end
  local row = {}
  for c = string.byte("a"), string.byte("z") do
    out:write("letter ", string.char(c), ": ", letters[c], "\n")
    row[#row + 1] = letters[c]
  end
  for _, t in ipairs(top) do out:write(t[1], " ", t[2], "\n") end
  out:close()
  print(lines .. " " .. words .. " " .. distinct .. " " .. chars .. " " .. longest)
  print(table.concat(lengths, " "))
  print(table.concat(row, " "))
  for _, t in ipairs(top) do print(t[1] .. " " .. t[2]) end
end
