#!/usr/bin/env python3
"""run.py - times each benchmark in Tolvan and in Python 3, side by side in one run.

Usage: bench/run.py [--tolvan build/tolvan] [--runs 5]
For every NAME.bas with a NAME.py beside it, prints the median wall time of each and the ratio
Tolvan/Python (below 1 means Tolvan is faster). It also checks both print the same output.
"""
import argparse
import os
import statistics
import subprocess
import sys
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def timed(cmd):
    start = time.perf_counter()
    out = subprocess.run(cmd, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
    return time.perf_counter() - start, out.stdout.decode("latin-1").split()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tolvan", default=os.path.join(HERE, "..", "build", "tolvan"))
    parser.add_argument("--runs", type=int, default=5)
    opts = parser.parse_args()
    names = sorted(n[:-4] for n in os.listdir(HERE) if n.endswith(".bas"))
    print(f"{'benchmark':<12} {'tolvan s':>9} {'python s':>9} {'ratio':>7}  same output")
    for name in names:
        bas = os.path.join(HERE, name + ".bas")
        py = os.path.join(HERE, name + ".py")
        if not os.path.exists(py):
            continue
        t_times, p_times = [], []
        t_out = p_out = None
        for _ in range(opts.runs):
            t, t_out = timed([opts.tolvan, "-quit", bas])
            t_times.append(t)
            t, p_out = timed([sys.executable, py])
            p_times.append(t)
        tm, pm = statistics.median(t_times), statistics.median(p_times)
        same = "yes" if t_out == p_out else f"no: {t_out[:3]} vs {p_out[:3]}"
        print(f"{name:<12} {tm:9.3f} {pm:9.3f} {tm / pm:7.2f}  {same}")


if __name__ == "__main__":
    main()
