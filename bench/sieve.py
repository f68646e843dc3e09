n = 50000
f = [0] * (n + 1)
for r in range(1, 41):
    c = 0
    for i in range(2, n + 1):
        f[i] = 1
    for i in range(2, n + 1):
        if f[i]:
            c = c + 1
            for k in range(i + i, n + 1, i):
                f[k] = 0
print(c)
