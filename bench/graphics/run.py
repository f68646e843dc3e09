#!/usr/bin/env python3
"""run.py - times the graphics benchmarks: each NAME.bas here, with the display kept in memory
(TOLVAN_DISPLAY=headless) and, with --window, in a window on the X display the environment names
(for instance under xvfb-run). Standard output goes to /dev/null, as a plain stream.

Usage: bench/graphics/run.py [--tolvan build/tolvan] [--runs 3] [--window]
Prints the median wall time of each benchmark in each display.
"""
import argparse
import os
import statistics
import subprocess
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def timed(tolvan, bas, display):
    env = dict(os.environ)
    env.pop("TOLVAN_SCREENSHOT", None)
    if display == "headless":
        env["TOLVAN_DISPLAY"] = "headless"
    else:
        env.pop("TOLVAN_DISPLAY", None)
    start = time.perf_counter()
    done = subprocess.run([tolvan, "-quit", bas], stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                          stdin=subprocess.DEVNULL, env=env)
    if done.returncode != 0:
        raise SystemExit(f"{bas} failed in the {display} display: {done.stderr.decode()}")
    return time.perf_counter() - start


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tolvan", default=os.path.join(HERE, "..", "..", "build", "tolvan"))
    parser.add_argument("--runs", type=int, default=3)
    parser.add_argument("--window", action="store_true")
    opts = parser.parse_args()
    displays = ["headless"] + (["window"] if opts.window else [])
    print(f"{'benchmark':<12}" + "".join(f" {d + ' s':>11}" for d in displays))
    for name in sorted(n[:-4] for n in os.listdir(HERE) if n.endswith(".bas")):
        bas = os.path.join(HERE, name + ".bas")
        times = [statistics.median(timed(opts.tolvan, bas, d) for _ in range(opts.runs)) for d in displays]
        print(f"{name:<12}" + "".join(f" {t:11.3f}" for t in times))


if __name__ == "__main__":
    main()
