# The same work as the numbered BASIC program: the primes below 700,000 by trial division, and
# the sum of their digits, with a function for the digits.
def digit_sum(m):
    s = 0
    while m != 0:
        s += m % 10
        m //= 10
    return s


def main():
    count = 0
    total = 0
    for n in range(2, 700000):
        d = 2
        prime = True
        while d * d <= n:
            if n % d == 0:
                prime = False
                break
            d += 1
        if prime:
            count += 1
            total += digit_sum(n)
    print(count, total)


main()
