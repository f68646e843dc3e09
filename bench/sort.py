n = 4000
a = [0] * (n + 1)
x = 12345
for i in range(1, n + 1):
    x = (x * 1103 + 12345) & 0xFFFF
    a[i] = x
for i in range(2, n + 1):
    v = a[i]
    j = i - 1
    while j > 0 and a[j] > v:
        a[j + 1] = a[j]
        j = j - 1
    a[j + 1] = v
print(a[1], a[n])
