t = 0
for j in range(1, 2001):
    a = ""
    for i in range(1, 201):
        a = a + chr(65 + i % 26)
    t = t + len(a) + ord(a[99])
print(t)
