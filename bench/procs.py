t = 0
def add(a, b):
    global t
    c = a % 7
    d = c * b
    t = t + d
for i in range(1, 3000001):
    add(i, 3)
print(t)
