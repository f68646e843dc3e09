#!/usr/bin/env python3
"""constructs.py - nanoseconds per loop iteration of single statements in Tolvan.

Usage: bench/constructs.py [--tolvan build/tolvan] [--runs 5] [--count 2000000]
Each construct runs as the body of `FOR i%=1 TO count`; the table gives the least time per
iteration, and the same less the time of the empty loop. Times are the CPU time of the Tolvan
process, which other work on a busy machine disturbs less than wall time: `perf stat`'s task
clock when perf is installed, else the user and system times the kernel accounts.
"""
import argparse
import os
import shutil
import subprocess
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))

CONSTRUCTS = [
    ("(empty loop)", ""),
    ("x%=i%+1", "x%=i%+1"),
    ("y=y+1.5", "y=y+1.5"),
    ("a%(5)=i%", "a%(5)=i%"),
    ("PROCq(i%)", "PROCq(i%)"),
    ("x%=FNf(i%)", "x%=FNf(i%)"),
    ("x%=FNg(i%,2,3)", "x%=FNg(i%,2,3)"),
    ("PROCl(i%,2)", "PROCl(i%,2)"),
    ("s$=STR$(i%)", "s$=STR$(i%)"),
]


def program(body, count):
    body_line = f"{body}\n" if body else ""   # no blank line: loaders differ on keeping one
    return (f"DIM a%(10)\ny=0\nFOR i%=1 TO {count}\n{body_line}NEXT\nEND\n"
            "DEF PROCq(n%)\nENDPROC\nDEF FNf(n%)=n%\n"
            "DEF FNg(a%,b%,c%)\nIF a%<b% THEN =c%\n=a%\n"
            "DEF PROCl(a%,b%)\nLOCAL c%,d%\nENDPROC\n")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tolvan", default=os.path.join(HERE, "..", "build", "tolvan"))
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--count", type=int, default=10000000)
    opts = parser.parse_args()
    perf = shutil.which("perf")
    results = []
    with tempfile.TemporaryDirectory() as tmp:
        for name, body in CONSTRUCTS:
            path = os.path.join(tmp, "c.bas")
            with open(path, "w") as f:
                f.write(program(body, opts.count))
            times = []
            for _ in range(opts.runs):
                if perf:
                    out = subprocess.run([perf, "stat", "-x,", "-e", "task-clock", opts.tolvan, "-quit", path],
                                         stdin=subprocess.DEVNULL, stderr=subprocess.PIPE, check=True)
                    line = [l for l in out.stderr.decode().splitlines() if "task-clock" in l][-1]
                    times.append(float(line.split(",")[0]) / 1000.0)   # milliseconds
                    continue
                child = subprocess.Popen([opts.tolvan, "-quit", path], stdin=subprocess.DEVNULL)
                _, status, usage = os.wait4(child.pid, 0)
                if status != 0:
                    raise SystemExit(f"{name}: Tolvan failed")
                times.append(usage.ru_utime + usage.ru_stime)
            results.append((name, min(times) / opts.count * 1e9))
    empty = results[0][1]
    print(f"{'construct':<14} {'ns/iter':>8} {'less loop':>10}")
    for name, ns in results:
        print(f"{name:<14} {ns:8.1f} {ns - empty:10.1f}")


if __name__ == "__main__":
    main()
