n = 1000
a = [float(i) for i in range(n + 1)]
b = [1.0] * (n + 1)
c = [0.0] * (n + 1)
for r in range(1, 3001):
    c = [x + y for x, y in zip(a, b)]
    c = [x * 2 for x in c]
    a = [x - y for x, y in zip(c, a)]
print(int(a[1]), int(a[n]), int(c[0]))
