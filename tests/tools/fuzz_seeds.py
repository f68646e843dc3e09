#!/usr/bin/env python3
"""fuzz_seeds.py - makes the fuzz targets' seed corpus (tests/fuzz/corpus) from the test cases.

    tokens/  single lines of the program cases, one per first keyword
    load/    small program files: text cases and the tokenised fixtures
    exec/    small program cases followed by RUN, and the lines typed in small sessions

Only small, self-contained cases are taken (no files, no keyboard), so the corpus stays small.
Usage: fuzz_seeds.py [--max N]   (run from anywhere; rewrites the corpus folders)
"""

import argparse
import hashlib
import os
import re
import shutil

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
CORPUS = os.path.join(ROOT, "tests", "fuzz", "corpus")
AVOID = re.compile(rb"INPUT|GET|INKEY|OPEN|OSCLI|\*|SYS|CALL|USR|CHAIN|LOAD|SAVE|INSTALL|LIBRARY|WAIT|QUIT")


def cases(kind, suffixes):
    base = os.path.join(ROOT, "tests", kind)
    for root, dirs, files in os.walk(base):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(suffixes):
                yield os.path.join(root, name)


def write(folder, data):
    name = hashlib.sha1(data).hexdigest()[:16]
    with open(os.path.join(CORPUS, folder, name), "wb") as f:
        f.write(data)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--max", type=int, default=40, help="inputs per target")
    opts = parser.parse_args()
    for folder in ("tokens", "load", "exec"):
        shutil.rmtree(os.path.join(CORPUS, folder), ignore_errors=True)
        os.makedirs(os.path.join(CORPUS, folder))

    seen, count = set(), 0
    for path in cases("programs", (".bas",)):
        for line in open(path, "rb").read().split(b"\n"):
            m = re.match(rb"\s*\d*\s*([A-Z]+)", line)
            key = m.group(1) if m else line[:3]
            if key in seen or not line.strip() or len(line) > 200:
                continue
            seen.add(key)
            write("tokens", line.rstrip(b"\r"))
            count += 1
        if count >= opts.max:
            break

    texts = [p for p in cases("programs", (".bas",)) if os.path.getsize(p) <= 1500][:opts.max // 2]
    tokenised = [p for p in list(cases("programs", (".bbc",))) + list(cases("sessions", (".bbc",)))
                 if os.path.getsize(p) <= 1500][:opts.max // 2]
    for path in texts + tokenised:
        write("load", open(path, "rb").read())

    count = 0
    for path in cases("programs", (".bas",)):
        data = open(path, "rb").read()
        if len(data) > 1200 or AVOID.search(data) or not re.match(rb"\d", data):
            continue
        write("exec", data.rstrip(b"\n") + b"\nRUN\n")
        count += 1
        if count >= opts.max // 2:
            break
    for path in cases("sessions", (".txt",)):
        typed = [l[2:] for l in open(path, "rb").read().split(b"\n") if l.startswith(b"> ")]
        data = b"\n".join(typed) + b"\n"
        if len(data) > 1200 or AVOID.search(data) or not typed:
            continue
        write("exec", data)
        count += 1
        if count >= opts.max:
            break


if __name__ == "__main__":
    main()
