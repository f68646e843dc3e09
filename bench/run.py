#!/usr/bin/env python3
"""run.py - times each benchmark in Tolvan, Python 3 and Lua 5.4, side by side in one run.

Usage: bench/run.py [--tolvan build/tolvan] [--runs 5] [--lua lua5.4] [--only tak,hanoi,...]
For every NAME.bas with a NAME.py beside it (and a NAME.lua, used when Lua is installed), prints
the median wall time of each (a first line "REM options: -size 32m" gives Tolvan options) and the ratios Tolvan/Python and Tolvan/Lua (below 1 means Tolvan
is faster), then the geometric means of the ratios. It also checks all print the same output.
The Lua columns are left out, with a note, when the Lua interpreter cannot be found.
"""
import argparse
import math
import os
import random
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def timed(cmd):
    start = time.perf_counter()
    out = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    return time.perf_counter() - start, out.stdout.decode("latin-1").split()


def wordcount_arguments(folder):
    """About 6 MB (5.7 MiB) of text, the same every time: lines of words from a made-up
    vocabulary, some blank, some with double spaces. Returns the input's path and the report's."""
    path = os.path.join(folder, "words.txt")
    if not os.path.exists(path):
        rng = random.Random(17)
        letters = "etaoinshrdlucmfwypvbgkqjxz"
        vocabulary = ["".join(rng.choice(letters[:rng.randrange(8, 27)]) for _ in range(rng.choice(
            [1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 6, 6, 7, 8, 9, 11, 14]))) for _ in range(3000)]
        size = 0
        with open(path, "w") as f:
            while size < 6_000_000:
                if rng.random() < 0.03:
                    line = ""
                else:
                    line = ("  " if rng.random() < 0.1 else " ").join(
                        " ".join(rng.choice(vocabulary) for _ in range(rng.randrange(1, 8)))
                        for _ in range(rng.randrange(1, 4)))
                f.write(line + "\n")
                size += len(line) + 1
    return [path, os.path.join(folder, "report.txt")]


# The words given after the program's name, for the benchmarks that read input: made by the
# harness into a folder of its own rather than kept beside the programs.
BENCH_ARGUMENTS = {"wordcount": wordcount_arguments}


def tolvan_options(bas):
    """Words from a "REM options: ..." line at the top of a benchmark (a larger -size, say)."""
    with open(bas, encoding="latin-1") as f:
        first = f.readline()
    marker = "REM options:"
    return first.split(marker, 1)[1].split() if marker in first else []


def geomean(values):
    return math.exp(sum(math.log(v) for v in values) / len(values)) if values else float("nan")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tolvan", default=os.path.join(HERE, "..", "build", "tolvan"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--lua", default="lua5.4")
    parser.add_argument("--only", default="", help="comma-separated names of the benchmarks to run")
    opts = parser.parse_args()
    lua = shutil.which(opts.lua)
    names = sorted(n[:-4] for n in os.listdir(HERE) if n.endswith(".bas"))
    if opts.only:
        wanted = opts.only.split(",")
        names = [n for n in names if n in wanted]
    header = f"{'benchmark':<12} {'tolvan s':>9} {'python s':>9}"
    if lua:
        header += f" {'lua s':>9}"
    header += f" {'T/Py':>7}"
    if lua:
        header += f" {'T/Lua':>7}"
    print(header + "  same output")
    py_ratios, lua_ratios = [], []
    inputs = tempfile.TemporaryDirectory(prefix="tolvan-bench-")
    for name in names:
        bas = os.path.join(HERE, name + ".bas")
        py = os.path.join(HERE, name + ".py")
        lu = os.path.join(HERE, name + ".lua")
        if not os.path.exists(py):
            continue
        use_lua = lua and os.path.exists(lu)
        extra = BENCH_ARGUMENTS[name](inputs.name) if name in BENCH_ARGUMENTS else []
        t_times, p_times, l_times = [], [], []
        t_out = p_out = l_out = None
        for _ in range(opts.runs):
            t, t_out = timed([opts.tolvan] + tolvan_options(bas) + ["-quit", bas] + extra)
            t_times.append(t)
            t, p_out = timed([sys.executable, py] + extra)
            p_times.append(t)
            if use_lua:
                t, l_out = timed([lua, lu] + extra)
                l_times.append(t)
        tm, pm = statistics.median(t_times), statistics.median(p_times)
        line = f"{name:<12} {tm:9.3f} {pm:9.3f}"
        if lua:
            line += f" {statistics.median(l_times):9.3f}" if use_lua else f" {'-':>9}"
        line += f" {tm / pm:7.2f}"
        py_ratios.append(tm / pm)
        if lua:
            if use_lua:
                lm = statistics.median(l_times)
                line += f" {tm / lm:7.2f}"
                lua_ratios.append(tm / lm)
            else:
                line += f" {'-':>7}"
        same = t_out == p_out and (not use_lua or t_out == l_out)
        line += "  yes" if same else f"  no: {t_out[:3]} vs {p_out[:3]}" + (f" vs {l_out[:3]}" if use_lua else "")
        print(line)
    line = f"{'geomean':<12} {'':>9} {'':>9}" + (f" {'':>9}" if lua else "") + f" {geomean(py_ratios):7.2f}"
    if lua:
        line += f" {geomean(lua_ratios):7.2f}"
    print(line)
    if not lua:
        print(f"note: {opts.lua} was not found, so the Lua columns are left out")


if __name__ == "__main__":
    main()
