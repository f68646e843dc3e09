import math
s = 0.0
i = 1.0
while i <= 3000000:
    s = s + math.sqrt(i) * 1.5
    i += 1
print(int(s / 1000))
