#!/usr/bin/env python3
"""growth.py - how Tolvan's time grows with the size of a program: many variables, many arrays,
many PROCs each called once, a chain of GOTOs through every line, RENUMBER of a program full of
references, and a string built by appending. Each is run at three sizes, doubling, and the
growth exponent between sizes is printed (1 is linear, 2 quadratic).

Usage: python3 bench/growth.py [--tolvan build/tolvan] [--runs 3] [--scale 1]
"""

import argparse
import math
import os
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def variables(n):
    lines = [f"V{i}% = {i}" for i in range(n)]
    lines.append(f"PRINT V{n - 1}%")
    return lines


def arrays(n):
    lines = [f"DIM A{i}%(2)" for i in range(n)]
    lines.append(f"A{n - 1}%(2) = 1 : PRINT A{n - 1}%(2)")
    return lines


def procs(n):
    lines = [f"PROCp{i}" for i in range(n)]
    lines.append("END")
    lines += [f"DEF PROCp{i} : ENDPROC" for i in range(n)]
    return lines


def gotos(n):
    # Line k jumps to line k+1, so every GOTO is resolved once, along the whole program.
    lines = [f"{k + 1} GOTO {k + 2}" for k in range(n)]
    lines.append(f"{n + 1} PRINT \"end\"")
    return lines


def renumber(n):
    # A program of n lines, each naming the next; loaded and renumbered at the prompt.
    return [f"{k + 1} IF FALSE THEN GOTO {k + 2}" for k in range(n)] + [f"{n + 1} END"]


def appends(n):
    return ["A$ = \"\"", f"FOR I% = 1 TO {n} : A$ += \"x\" : NEXT", "PRINT LEN(A$)"]


def concatenations(n):
    return ["A$ = \"\"", f"FOR I% = 1 TO {n} : A$ = A$ + \"x\" : NEXT", "PRINT LEN(A$)"]


# name, program maker, sizes, how it runs ("run" a program, or "renumber" at the prompt)
CASES = [
    ("variables", variables, (25000, 50000, 100000), "run"),
    ("arrays", arrays, (10000, 20000, 40000), "run"),
    ("procs", procs, (2500, 5000, 10000), "run"),
    ("gotos", gotos, (15000, 30000, 60000), "run"),
    ("renumber", renumber, (15000, 30000, 60000), "renumber"),
    ("appends", appends, (16000, 32000, 64000), "run"),
    ("concats", concatenations, (16000, 32000, 64000), "run"),
]


def time_case(tolvan, folder, name, lines, how, runs):
    path = os.path.join(folder, f"{name}.bas")
    with open(path, "w") as f:
        f.write("\n".join(lines) + "\n")
    if how == "run":
        argv, stdin = [tolvan, "-size", "64m", "-quit", path], b""
    else:
        argv, stdin = [tolvan, "-size", "64m"], f'LOAD "{path}"\nRENUMBER 1, 1\n'.encode()
    best = None
    for _ in range(runs):
        start = time.perf_counter()
        done = subprocess.run(argv, input=stdin, capture_output=True)
        took = time.perf_counter() - start
        if done.returncode != 0:
            raise SystemExit(f"{name}: status {done.returncode}: {done.stdout[-300:]!r}")
        best = took if best is None else min(best, took)
    return best


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tolvan", default=os.path.join(HERE, "..", "build", "tolvan"))
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--scale", type=float, default=1.0)
    args = parser.parse_args()
    print(f"{'case':<10} {'size':>8} {'seconds':>9} {'exponent':>9}")
    with tempfile.TemporaryDirectory() as folder:
        for name, make, sizes, how in CASES:
            last = None
            for size in sizes:
                size = max(2, int(size * args.scale))
                took = time_case(args.tolvan, folder, name, make(size), how, args.runs)
                exponent = "" if last is None else \
                    f"{math.log(took / last[1]) / math.log(size / last[0]):9.2f}"
                print(f"{name:<10} {size:>8} {took:>9.3f} {exponent:>9}")
                last = (size, took)


if __name__ == "__main__":
    main()
