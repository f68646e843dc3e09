def qsort(a, l, r):
    i = l
    j = r
    p = a[(l + r) // 2]
    while True:
        while a[i] < p:
            i = i + 1
        while a[j] > p:
            j = j - 1
        if i <= j:
            a[i], a[j] = a[j], a[i]
            i = i + 1
            j = j - 1
        if i > j:
            break
    if l < j:
        qsort(a, l, j)
    if i < r:
        qsort(a, i, r)


def main():
    n = 50000
    a = [0] * (n + 1)
    c = 0
    for r in range(1, 25):
        s = r
        for i in range(1, n + 1):
            s = (s * 75 + 74) % 65537
            a[i] = s
        qsort(a, 1, n)
        for i in range(1, n + 1, 97):
            c = (c * 31 + a[i]) & 0xFFFFFF
    print(c)


main()
