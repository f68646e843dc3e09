#!/usr/bin/env python3
"""random_input.py - feeds a megabyte of random bytes to Tolvan's prompt and checks it survives.

Every "*" is removed first, so that no line reaches the host's shell as a star command. The run
happens in a fresh temporary directory (random SAVEs land there). Tolvan must end by itself with
an exit status (no signal) and no sanitizer report; what it prints is not checked.

Usage: random_input.py --tolvan BIN [--seed N] [--size BYTES] [--printable]
Prints "1 passed, 0 failed" or "0 passed, 1 failed" with the reason.
"""
import argparse
import os
import random
import subprocess
import sys
import tempfile


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tolvan", required=True)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--size", type=int, default=1 << 20)
    parser.add_argument("--printable", action="store_true",
                        help="printable ASCII and newlines only, so that more lines tokenise")
    opts = parser.parse_args()
    rng = random.Random(opts.seed)
    if opts.printable:
        alphabet = bytes(range(32, 127)) + b"\n" * 3
        data = bytes(rng.choice(alphabet) for _ in range(opts.size))
    else:
        data = bytes(rng.getrandbits(8) for _ in range(opts.size))
    data = data.replace(b"*", b"")
    with tempfile.TemporaryDirectory(prefix="tolvan-random-") as work:
        env = dict(os.environ)
        env.pop("EDITOR", None)
        try:
            proc = subprocess.run([os.path.abspath(opts.tolvan)], input=data, cwd=work, env=env,
                                  stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, timeout=600)
        except subprocess.TimeoutExpired:
            print("FAIL random input: no end after 600 s")
            print("0 passed, 1 failed")
            return 1
    err = proc.stderr.decode("latin-1", "replace")
    problem = None
    if proc.returncode < 0:
        problem = f"killed by signal {-proc.returncode}"
    elif "AddressSanitizer" in err or "runtime error" in err or "internal error" in err:
        problem = "sanitizer or internal report:\n" + err[:3000]
    if problem:
        print(f"FAIL random input (seed {opts.seed}): {problem}")
        print("0 passed, 1 failed")
        return 1
    print(f"random input (seed {opts.seed}, {len(data)} bytes): exit status {proc.returncode}")
    print("1 passed, 0 failed")
    return 0


if __name__ == "__main__":
    sys.exit(main())
