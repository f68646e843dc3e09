#!/usr/bin/env python3
"""startup.py - how long Tolvan takes to start and end, and how much memory it holds, for a
program that prints nothing (`tolvan -quit empty.bas`) and, with --window, for one that opens the
window and ends (on the X display the environment names, for instance under xvfb-run).

Usage: bench/startup.py [--tolvan build/tolvan] [--runs 200] [--window]
Prints the mean wall time in milliseconds and the largest resident set (maximum RSS) in MB;
needs GNU time (/usr/bin/time, the Debian package time).
"""
import argparse
import os
import subprocess
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))


def measure(tolvan, program, env, runs):
    """The mean wall time of a run in ms (runs started one after another by a shell loop, so that
    the cost of starting them from Python is left out) and the largest RSS in MB, read by GNU time
    (a child forked from Python would count Python's own pages in its RSS)."""
    loop = f'i=0; while [ $i -lt {runs} ]; do "$0" -quit "$1" || exit 1; i=$((i+1)); done'
    start = time.perf_counter()
    done = subprocess.run(["sh", "-c", loop, tolvan, program], stdin=subprocess.DEVNULL,
                          stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, env=env)
    ms = (time.perf_counter() - start) * 1000 / runs
    if done.returncode != 0:
        raise SystemExit(f"{program} ended with status {done.returncode}")
    rss = []
    for _ in range(5):
        timed = subprocess.run(["/usr/bin/time", "-f", "%M", tolvan, "-quit", program], env=env,
                               stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        rss.append(int(timed.stderr.decode().split()[-1]) / 1024)
    return ms, max(rss)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tolvan", default=os.path.join(HERE, "..", "build", "tolvan"))
    parser.add_argument("--runs", type=int, default=200)
    parser.add_argument("--window", action="store_true")
    opts = parser.parse_args()
    with tempfile.TemporaryDirectory() as work:
        empty = os.path.join(work, "empty.bas")
        with open(empty, "w") as f:
            f.write("END\n")
        window = os.path.join(work, "window.bas")
        with open(window, "w") as f:
            f.write("MODE 28:CIRCLE FILL 640,480,200\n")
        env = dict(os.environ)
        env.pop("TOLVAN_SCREENSHOT", None)
        env.pop("TOLVAN_DISPLAY", None)
        cases = [("text program", empty, opts.runs)]
        if opts.window:
            cases.append(("window opened", window, max(5, opts.runs // 20)))
        print(f"{'case':<16} {'ms':>8} {'max RSS MB':>11}")
        for name, program, runs in cases:
            ms, mb = measure(opts.tolvan, program, env, runs)
            print(f"{name:<16} {ms:8.2f} {mb:11.1f}")


if __name__ == "__main__":
    main()
