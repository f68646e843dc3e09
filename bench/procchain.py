total = 0


def inner(a, b, c, d):
    global total
    total = (total + a + b - c + d) & 0xFFFFF


def middle(p, q, r):
    a = p & 255
    b = q - r
    inner(a, b, p, 1)


def outer(x, y):
    s = x + y
    middle(s, x, y)


def main():
    for i in range(1, 8000001):
        outer(i, 3)
    print(total)


main()
