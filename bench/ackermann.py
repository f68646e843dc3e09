import sys


def ack(m, n):
    if m == 0:
        return n + 1
    if n == 0:
        return ack(m - 1, 1)
    return ack(m - 1, ack(m, n - 1))


def main():
    sys.setrecursionlimit(10000)
    t = 0
    for _ in range(50):
        t = t + ack(3, 7)
    print(t)


main()
