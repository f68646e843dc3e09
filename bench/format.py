# Formatted output of two million numbers: half as fixed two-decimal fields of twelve, half as
# integers joined into lines of ten.
import sys


def main():
    out = sys.stdout
    for i in range(1, 1000001):
        out.write(f"{i / 7:12.2f}\n")
    for i in range(1, 1000001, 10):
        out.write(",".join(str(i + k) for k in range(10)) + "\n")


main()
