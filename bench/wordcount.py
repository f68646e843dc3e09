# Reads a text file line by line, counts its lines, words and characters, the words of each
# length, each letter and how often each word comes, and writes a report. Usage: wordcount.py INPUT REPORT
import sys


def count_file(path):
    lengths = [0] * 21
    letters = [0] * 256
    counts = {}
    lines = words = chars = longest = 0
    with open(path, encoding="latin-1") as f:
        for line in f:
            line = line.rstrip("\r\n")
            lines += 1
            chars += len(line)
            if len(line) > longest:
                longest = len(line)
            for ch in line:
                letters[ord(ch)] += 1
            for word in line.split(" "):
                if word:
                    words += 1
                    lengths[min(len(word), 20)] += 1
                    counts[word] = counts.get(word, 0) + 1
    return lines, words, chars, longest, lengths, letters, counts


def main():
    if len(sys.argv) < 3:
        print("usage: wordcount.py input report")
        return
    lines, words, chars, longest, lengths, letters, counts = count_file(sys.argv[1])
    commonest = sorted(counts.items(), key=lambda item: (-item[1], item[0]))[:10]
    with open(sys.argv[2], "w") as out:
        out.write(f"lines {lines}\n")
        out.write(f"words {words}, {len(counts)} different\n")
        out.write(f"characters {chars}\n")
        out.write(f"longest line {longest}\n")
        for i in range(1, 21):
            out.write(f"length {i}: {lengths[i]}\n")
        for c in range(ord("a"), ord("z") + 1):
            out.write(f"letter {chr(c)}: {letters[c]}\n")
        for word, n in commonest:
            out.write(f"{word} {n}\n")
    print(lines, words, len(counts), chars, longest)
    print(" ".join(str(n) for n in lengths[1:]))
    print(" ".join(str(letters[c]) for c in range(ord("a"), ord("z") + 1)))
    for word, n in commonest:
        print(word, n)


main()
