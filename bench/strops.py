# String work: building a string with +, find, slices, ord, chr and comparisons.
def main():
    total = 0
    best = ""
    for rnd in range(1, 1201):
        text = ""
        for i in range(1, 2001):
            text = text + chr(97 + (i * 7 + rnd) % 26)
            if i % 9 == 0:
                text = text + " "
        vowels = 0
        for i in range(len(text)):
            c = ord(text[i])
            if c == 97 or c == 101 or c == 105 or c == 111 or c == 117:
                vowels += 1
        best = ""
        pos = 0
        count = 0
        while True:
            i = text.find(" ", pos)
            if i < 0:
                i = len(text)
            word = text[pos:i]
            if word > best:
                best = word
            if word[:1] == "a":
                count += 1
            pos = i + 1
            if pos >= len(text):
                break
        total += vowels + count
    print(total, best)


main()
