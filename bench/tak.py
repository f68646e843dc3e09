def tak(x, y, z):
    if y >= x:
        return z
    return tak(tak(x - 1, y, z), tak(y - 1, z, x), tak(z - 1, x, y))


def main():
    t = 0
    for _ in range(12):
        t = t + tak(24, 16, 8)
    print(t)


main()
