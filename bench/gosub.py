t = 0
def sub(i):
    global t
    t = t + (i & 15)
for i in range(1, 3000001):
    sub(i)
print(t)
