# The longest common subsequence of two 2,000-character strings by a 2-D table, three times
# over different strings.
def lcs(a, b):
    n = len(a)
    table = [[0] * (n + 1) for _ in range(n + 1)]
    for i in range(1, n + 1):
        ai = a[i - 1]
        row, above = table[i], table[i - 1]
        for j in range(1, n + 1):
            if ai == b[j - 1]:
                row[j] = above[j - 1] + 1
            elif above[j] >= row[j - 1]:
                row[j] = above[j]
            else:
                row[j] = row[j - 1]
    return table[n][n]


def main():
    n = 2000
    seed = 12345
    total = 0
    for _ in range(3):
        a, b = [], []
        for i in range(n):
            seed = (seed * 75 + 74) % 65537
            a.append(chr(65 + seed % 4))
            seed = (seed * 75 + 74) % 65537
            b.append(chr(65 + seed % 4))
        total += lcs("".join(a), "".join(b))
    print(total)


main()
