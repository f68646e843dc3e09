#!/usr/bin/env python3
"""window_test.py - Tolvan's SDL2 window on an X server of the test's own (Xvfb).

Starts Xvfb on a free display number (chosen by the server, -displayfd), reachable only through
its Unix socket (-nolisten tcp) and only with the cookie of a private authority file (xauth).
Then, on that display:
  - the window unit tests (tests/unit/window_test.cpp) run again on the real X server, where
    xdotool types at the window;
  - the cases of the CASES table below run Tolvan programs in the window.

Usage: window_test.py --tolvan BIN --unit UNIT_TESTS [--verbose]
Exits 0 when every case passes, 1 when one fails, and 77 (the CTest skip code) with a message
when no X server can be started here.
"""

import argparse
import os
import secrets
import select
import shutil
import subprocess
import sys
import tempfile
import time

SKIP = 77
TIMEOUT = 60


class XServer:
    """An Xvfb of our own, with a private authority file."""

    def __init__(self, work):
        self.work = work
        self.proc = None
        self.env = None

    def start(self):
        xvfb, xauth = shutil.which("Xvfb"), shutil.which("xauth")
        if xvfb is None or xauth is None:
            return "Xvfb or xauth is not installed (tools/deps.sh installs them)"
        authfile = os.path.join(self.work, "Xauthority")
        cookie = secrets.token_hex(16)
        # The server takes every cookie of the file, whatever display number it is filed under;
        # clients look theirs up by number, which is only known once the server has chosen it.
        subprocess.run([xauth, "-q", "-f", authfile, "add", ":0", ".", cookie], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        reader, writer = os.pipe()
        log = open(os.path.join(self.work, "xvfb.log"), "wb")
        self.proc = subprocess.Popen(
            [xvfb, "-displayfd", str(writer), "-auth", authfile, "-nolisten", "tcp",
             "-screen", "0", "1024x768x24", "-nocursor"],
            pass_fds=(writer,), stdout=log, stderr=log)
        os.close(writer)
        number = b""
        deadline = time.time() + 20
        while not number.endswith(b"\n") and time.time() < deadline:
            ready, _, _ = select.select([reader], [], [], 0.2)
            if ready:
                chunk = os.read(reader, 16)
                if not chunk:
                    break
                number += chunk
            elif self.proc.poll() is not None:
                break
        os.close(reader)
        if not number.strip().isdigit():
            self.stop()
            with open(os.path.join(self.work, "xvfb.log"), "rb") as f:
                tail = f.read().decode("latin-1").strip().splitlines()[-3:]
            return "Xvfb did not start: " + " / ".join(tail)
        display = ":" + number.decode().strip()
        subprocess.run([xauth, "-q", "-f", authfile, "add", display, ".", cookie], check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        env = dict(os.environ)
        for name in ("WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "TOLVAN_DISPLAY", "TOLVAN_SCREENSHOT"):
            env.pop(name, None)
        env["DISPLAY"] = display
        env["XAUTHORITY"] = authfile
        self.env = env
        return None

    def stop(self):
        if self.proc is not None and self.proc.poll() is None:
            self.proc.terminate()
            try:
                self.proc.wait(timeout=10)
            except subprocess.TimeoutExpired:
                self.proc.kill()
                self.proc.wait()


def unit_tests_on_x(server, args):
    """Each window unit test, in a process of its own so that one that hangs is named."""
    env = dict(server.env)
    env["TOLVAN_TEST_X11"] = env["DISPLAY"]
    listing = subprocess.run([args.unit, "--gtest_list_tests", "--gtest_filter=window_display.*:window_keys.*"],
                             env=env, stdout=subprocess.PIPE, check=True).stdout.decode()
    names, suite = [], ""
    for line in listing.splitlines():
        if not line.startswith(" "):
            suite = line.strip()
        else:
            names.append(suite + line.split()[0])
    failed = []
    for name in names:
        try:
            proc = subprocess.run([args.unit, "--gtest_filter=" + name], env=env, stdin=subprocess.DEVNULL,
                                  stdout=subprocess.PIPE, stderr=subprocess.STDOUT, timeout=TIMEOUT)
        except subprocess.TimeoutExpired:
            failed.append(f"{name} (did not finish in {TIMEOUT} seconds)")
            continue
        if args.verbose or proc.returncode != 0:
            print(proc.stdout.decode("latin-1", "replace"))
        if proc.returncode != 0:
            failed.append(name)
    if not names:
        return "no window unit tests found"
    return None if not failed else "failed on the X server: " + ", ".join(failed)


CASES = [
    ("window unit tests", unit_tests_on_x),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tolvan", required=True)
    parser.add_argument("--unit")
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    with tempfile.TemporaryDirectory(prefix="tolvan-window-") as work:
        server = XServer(work)
        why = server.start()
        if why is not None:
            print("SKIPPED: the window tests need an X server: " + why)
            return SKIP
        try:
            failed = 0
            for name, case in CASES:
                if case is unit_tests_on_x and not args.unit:
                    continue
                problem = case(server, args)
                if problem is None:
                    print(f"ok   {name}")
                else:
                    failed += 1
                    print(f"FAIL {name}: {problem}")
            print(f"{len(CASES) - failed} passed, {failed} failed")
            return 1 if failed else 0
        finally:
            server.stop()


if __name__ == "__main__":
    sys.exit(main())
