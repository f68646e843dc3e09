def insertion(a, n):
    for i in range(2, n + 1):
        v = a[i]
        j = i - 1
        while j > 0 and a[j] > v:
            a[j + 1] = a[j]
            j = j - 1
        a[j + 1] = v


def main():
    n = 12000
    a = [0] * (n + 1)
    s = 11
    for i in range(1, n + 1):
        s = (s * 75 + 74) % 65537
        a[i] = s
    insertion(a, n)
    c = 0
    for i in range(1, n + 1):
        c = (c * 31 + a[i]) & 0xFFFFFF
    print(c)


main()
