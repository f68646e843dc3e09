def bubble(a, n):
    for i in range(n, 1, -1):
        for j in range(1, i):
            if a[j] > a[j + 1]:
                a[j], a[j + 1] = a[j + 1], a[j]


def main():
    n = 7500
    a = [0] * (n + 1)
    s = 7
    for i in range(1, n + 1):
        s = (s * 75 + 74) % 65537
        a[i] = s
    bubble(a, n)
    c = 0
    for i in range(1, n + 1):
        c = (c * 31 + a[i]) & 0xFFFFFF
    print(c)


main()
