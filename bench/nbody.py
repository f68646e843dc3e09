import math


def advance(x, y, z, u, v, w, m, n, dt):
    for i in range(1, n):
        mi = m[i]
        for j in range(i + 1, n + 1):
            dx = x[i] - x[j]
            dy = y[i] - y[j]
            dz = z[i] - z[j]
            d2 = dx * dx + dy * dy + dz * dz + 0.01
            mag = dt / (d2 * math.sqrt(d2))
            mj = m[j] * mag
            u[i] = u[i] - dx * mj
            v[i] = v[i] - dy * mj
            w[i] = w[i] - dz * mj
            mj = mi * mag
            u[j] = u[j] + dx * mj
            v[j] = v[j] + dy * mj
            w[j] = w[j] + dz * mj
    for i in range(1, n + 1):
        x[i] = x[i] + dt * u[i]
        y[i] = y[i] + dt * v[i]
        z[i] = z[i] + dt * w[i]


def energy(x, y, z, u, v, w, m, n):
    e = 0.0
    for i in range(1, n + 1):
        e = e + 0.5 * m[i] * (u[i] * u[i] + v[i] * v[i] + w[i] * w[i])
    for i in range(1, n):
        for j in range(i + 1, n + 1):
            dx = x[i] - x[j]
            dy = y[i] - y[j]
            dz = z[i] - z[j]
            e = e - m[i] * m[j] / math.sqrt(dx * dx + dy * dy + dz * dz + 0.01)
    return math.floor(e * 1e6)


def main():
    n = 5
    x, y, z, u, v, w, m = ([0.0] * (n + 1) for _ in range(7))
    for i in range(1, n + 1):
        x[i] = i * 1.25 - 3.5
        y[i] = (i % 3) * 0.75 - 0.5
        z[i] = (i % 2) * 0.5 - 0.25
        u[i] = (3 - i) * 0.125
        v[i] = (i % 4) * 0.0625 - 0.09375
        w[i] = (2 - i) * 0.03125
        m[i] = i * 0.5 + 0.25
    print(energy(x, y, z, u, v, w, m, n))
    for _ in range(300000):
        advance(x, y, z, u, v, w, m, n, 1 / 128)
    print(energy(x, y, z, u, v, w, m, n))


main()
