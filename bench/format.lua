-- Formatted output of two million numbers: half as fixed two-decimal fields of twelve, half as
-- integers joined into lines of ten.
local function main()
  local write, format = io.write, string.format
  for i = 1, 1000000 do
    write(format("%12.2f\n", i / 7))
  end
  for i = 1, 1000000, 10 do
    local parts = {}
    for k = 0, 9 do parts[#parts + 1] = tostring(i + k) end
    write(table.concat(parts, ","), "\n")
  end
end

main()
