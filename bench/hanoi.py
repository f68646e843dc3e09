moves = 0
check = 0


def hanoi(n, f, t, v):
    global moves, check
    if n == 0:
        return
    hanoi(n - 1, f, v, t)
    moves = moves + 1
    check = (check * 3 + f * 4 + t) & 0xFFFFF
    hanoi(n - 1, v, t, f)


def main():
    hanoi(23, 1, 3, 2)
    print(moves, check)


main()
