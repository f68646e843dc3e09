a = b = c = d = 0
i = 0
while True:
    i = i + 1
    m = i % 4
    if m == 0:
        a = a + 1
    elif m == 1:
        b = b + 2
    elif m == 2:
        c = c + 3
    else:
        d = d + 4
    if i % 3 == 0:
        a = a + 1
    else:
        b = b + 1
    if i >= 2000000:
        break
print(a, b, c, d)
