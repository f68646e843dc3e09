local sqrt, floor = math.sqrt, math.floor
local n = 5
local x, y, z, u, v, w, m = {}, {}, {}, {}, {}, {}, {}
local function advance(dt)
  for i = 1, n - 1 do
    local mi = m[i]
    for j = i + 1, n do
      local dx = x[i] - x[j]
      local dy = y[i] - y[j]
      local dz = z[i] - z[j]
      local d2 = dx * dx + dy * dy + dz * dz + 0.01
      local mag = dt / (d2 * sqrt(d2))
      local mj = m[j] * mag
      u[i] = u[i] - dx * mj
      v[i] = v[i] - dy * mj
      w[i] = w[i] - dz * mj
      mj = mi * mag
      u[j] = u[j] + dx * mj
      v[j] = v[j] + dy * mj
      w[j] = w[j] + dz * mj
    end
  end
  for i = 1, n do
    x[i] = x[i] + dt * u[i]
    y[i] = y[i] + dt * v[i]
    z[i] = z[i] + dt * w[i]
  end
end
local function energy()
  local e = 0.0
  for i = 1, n do
    e = e + 0.5 * m[i] * (u[i] * u[i] + v[i] * v[i] + w[i] * w[i])
  end
  for i = 1, n - 1 do
    for j = i + 1, n do
      local dx = x[i] - x[j]
      local dy = y[i] - y[j]
      local dz = z[i] - z[j]
      e = e - m[i] * m[j] / sqrt(dx * dx + dy * dy + dz * dz + 0.01)
    end
  end
  return floor(e * 1e6)
end
for i = 1, n do
  x[i] = i * 1.25 - 3.5
  y[i] = (i % 3) * 0.75 - 0.5
  z[i] = (i % 2) * 0.5 - 0.25
  u[i] = (3 - i) * 0.125
  v[i] = (i % 4) * 0.0625 - 0.09375
  w[i] = (2 - i) * 0.03125
  m[i] = i * 0.5 + 0.25
end
print(energy())
for _ = 1, 300000 do advance(1 / 128) end
print(energy())
