#!/usr/bin/env python3
"""window_test.py - Tolvan's SDL2 window on an X server of the test's own (Xvfb).

Starts Xvfb on a free display number (chosen by the server, -displayfd), reachable only through
its Unix socket (-nolisten tcp) and only with the cookie of a private authority file (xauth).
Then, on that display:
  - the window unit tests (tests/unit/window_test.cpp) run again on the real X server, where
    xdotool types at the window;
  - every program of tests/programs/graphics that has a golden image runs in the window with
    TOLVAN_SCREENSHOT, and the screenshot, read back from the window's renderer, must equal the
    one the same program leaves headless, pixel for pixel;
  - keys typed at the window with xdotool reach GET, INKEY, GET$ and INPUT, and, with standard
    input a terminal (a pseudo-terminal here), keys typed at either reach GET;
  - what the window shows is read from the X server itself while a program runs on without
    drawing, and must equal the headless screenshot (what was drawn last is shown);
  - closing the window (the window manager's WM_DELETE_WINDOW message) ends Tolvan with status
    0 and its files closed, whether it is running or waiting for a key; Escape in the window
    stops a running program; so does the window destroyed by another client or its X server
    killed, without a word from Xlib;
  - MODE keeps the window; INKEY(-n) is TRUE while its key is held; MOUSE reads the pointer in
    graphics units and MOUSE TO moves it; a resized window keeps the frame's shape.

Usage: window_test.py --tolvan BIN --unit UNIT_TESTS [--verbose]
Exits 0 when every case passes, 1 when one fails, and 77 (the CTest skip code) with a message
when no X server can be started here.
"""

import argparse
import ctypes
import os
import secrets
import select
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from runtests import read_png  # noqa: E402

SKIP = 77
TIMEOUT = 60


class XServer:
    """An Xvfb of our own, with a private authority file."""

    def __init__(self, work, screen="1024x768x24"):
        self.work = work
        self.screen = screen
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
             "-screen", "0", self.screen, "-nocursor"],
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


# ---- the X server seen from outside: finding, reading and closing Tolvan's window ----

class XClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", ctypes.c_ulong), ("message_type", ctypes.c_ulong),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5)]


class XEvent(ctypes.Union):
    _fields_ = [("client", XClientMessage), ("pad", ctypes.c_long * 24)]


class XImage(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int),
                ("red_mask", ctypes.c_ulong), ("green_mask", ctypes.c_ulong), ("blue_mask", ctypes.c_ulong)]


class Xlib:
    def __init__(self, env):
        self.lib = ctypes.CDLL("libX11.so.6")
        self.lib.XOpenDisplay.restype = ctypes.c_void_p
        self.lib.XOpenDisplay.argtypes = [ctypes.c_char_p]
        self.lib.XInternAtom.restype = ctypes.c_ulong
        self.lib.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
        self.lib.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long,
                                        ctypes.POINTER(XEvent)]
        self.lib.XGetImage.restype = ctypes.POINTER(XImage)
        self.lib.XGetImage.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_int, ctypes.c_uint,
                                       ctypes.c_uint, ctypes.c_ulong, ctypes.c_int]
        self.lib.XFlush.argtypes = [ctypes.c_void_p]
        self.lib.XCloseDisplay.argtypes = [ctypes.c_void_p]
        old = os.environ.get("XAUTHORITY")
        os.environ["XAUTHORITY"] = env["XAUTHORITY"]
        self.display = self.lib.XOpenDisplay(env["DISPLAY"].encode())
        if old is None:
            del os.environ["XAUTHORITY"]
        else:
            os.environ["XAUTHORITY"] = old
        if not self.display:
            raise RuntimeError("cannot open the X display")

    def close_window(self, window):
        """Asks the window to close, as a window manager does when its close button is pressed."""
        event = XEvent()
        event.client.type = 33  # ClientMessage
        event.client.window = window
        event.client.message_type = self.lib.XInternAtom(self.display, b"WM_PROTOCOLS", 0)
        event.client.format = 32
        event.client.data[0] = self.lib.XInternAtom(self.display, b"WM_DELETE_WINDOW", 0)
        self.lib.XSendEvent(self.display, window, 0, 0, ctypes.byref(event))
        self.lib.XFlush(self.display)

    def pixels(self, window, width, height):
        """The window's pixels as rows of RGB bytes, read from the X server."""
        image = self.lib.XGetImage(self.display, window, 0, 0, width, height, 0xffffffff, 2)  # ZPixmap
        if not image:
            raise RuntimeError("XGetImage failed")
        im = image.contents
        if im.bits_per_pixel != 32 or im.red_mask != 0xff0000 or im.blue_mask != 0xff:
            raise RuntimeError(f"unexpected X image format ({im.bits_per_pixel} bits per pixel)")
        raw = ctypes.string_at(im.data, im.bytes_per_line * height)
        rows = []
        for y in range(height):
            line = raw[y * im.bytes_per_line:y * im.bytes_per_line + 4 * width]
            row = bytearray(3 * width)
            row[0::3], row[1::3], row[2::3] = line[2::4], line[1::4], line[0::4]
            rows.append(bytes(row))
        return rows

    def __del__(self):
        if getattr(self, "display", None):
            self.lib.XCloseDisplay(self.display)


def xdotool(server, *words):
    return subprocess.run(["xdotool"] + list(words), env=server.env, stdout=subprocess.PIPE,
                          stderr=subprocess.PIPE, timeout=30)


def find_window(server):
    """The id of Tolvan's window once it is shown, given the keyboard focus; None if it never is."""
    found = xdotool(server, "search", "--sync", "--onlyvisible", "--name", "^Tolvan$")
    ids = found.stdout.split()
    if found.returncode != 0 or not ids:
        return None
    window = int(ids[0])
    xdotool(server, "windowfocus", "--sync", str(window))
    return window


def first_difference(want, got, width):
    """None when two lists of RGB rows are equal, else where and how they first differ."""
    if len(want) != len(got):
        return f"{len(got)} rows instead of {len(want)}"
    count, first = 0, None
    for y, (a, b) in enumerate(zip(want, got)):
        if a == b:
            continue
        for x in range(width):
            if a[3 * x:3 * x + 3] != b[3 * x:3 * x + 3]:
                count += 1
                if first is None:
                    first = f"({x},{y}) is {tuple(b[3 * x:3 * x + 3])} instead of {tuple(a[3 * x:3 * x + 3])}"
    return None if first is None else f"{count} pixels differ, first {first}"


class Tolvan:
    """Tolvan running a program in a folder of its own, on the X server or headless."""

    def __init__(self, args, server, work, name, source, headless=False, files=(), audio=None):
        self.folder = os.path.join(work, name + ("-headless" if headless else ""))
        os.makedirs(self.folder, exist_ok=True)
        for f in files:
            shutil.copy(f, self.folder)
        with open(os.path.join(self.folder, name + ".bas"), "w") as f:
            f.write(source)
        env = dict(server.env)
        env["TOLVAN_SCREENSHOT"] = os.path.join(self.folder, "screenshot.png")
        env["TOLVAN_TEST"] = "1"
        if audio is not None:
            env["TOLVAN_AUDIO"] = os.path.join(self.folder, audio)
        if headless:
            env["TOLVAN_DISPLAY"] = "headless"
            env.pop("DISPLAY", None)
        # Unbuffered, so that what wait_for_line has not read is still in the pipe, where select
        # sees it, and not in a buffer of Python's.
        self.proc = subprocess.Popen([args.tolvan, "-quit", name + ".bas"], cwd=self.folder, env=env,
                                     stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE,
                                     bufsize=0)

    def finish(self, timeout=TIMEOUT):
        try:
            out, err = self.proc.communicate(timeout=timeout)
        except subprocess.TimeoutExpired:
            self.proc.kill()
            out, err = self.proc.communicate()
            return None, out.decode("latin-1"), err.decode("latin-1")
        return self.proc.returncode, out.decode("latin-1"), err.decode("latin-1")

    def screenshot(self):
        path = os.path.join(self.folder, "screenshot.png")
        if not os.path.exists(path):
            return None
        with open(path, "rb") as f:
            return read_png(f.read())[2]

    def file(self, name):
        path = os.path.join(self.folder, name)
        return open(path, "rb").read() if os.path.exists(path) else None


def wait_for_line(proc, text, timeout=TIMEOUT):
    """Reads the program's output until a line `text`; the lines read, or None at a timeout."""
    lines, deadline = [], time.time() + timeout
    while time.time() < deadline:
        ready, _, _ = select.select([proc.stdout], [], [], 0.2)
        if not ready:
            continue
        line = proc.stdout.readline()
        if not line:
            return None
        lines.append(line.decode("latin-1").rstrip("\n"))
        if os.environ.get("WINDOW_TEST_LINES"):
            print("read:", lines[-1])
        if lines[-1] == text:
            return lines
    return None


def unit_tests_on_x(server, args, work):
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


def graphics_programs(server, args, work):
    """Every golden-image program of the suite draws the same pixels in the window as headless."""
    folder = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "programs", "graphics")
    names = sorted(n[:-4] for n in os.listdir(folder) if n.endswith(".bas")
                   and os.path.exists(os.path.join(folder, n[:-4] + ".png")))
    if not names:
        return "no golden-image programs found in " + folder
    files = [os.path.join(folder, n) for n in os.listdir(folder) if os.path.isfile(os.path.join(folder, n))]
    problems = []
    for name in names:
        with open(os.path.join(folder, name + ".bas"), encoding="latin-1") as f:
            source = f.read()
        runs = [Tolvan(args, server, work, name, source, headless=h, files=files) for h in (True, False)]
        (hs, hout, herr), (ws, wout, werr) = [r.finish() for r in runs]
        if (ws, wout) != (hs, hout):
            problems.append(f"{name}: in the window status {ws} and output {wout!r}{werr!r},"
                            f" headless status {hs} and output {hout!r}{herr!r}")
            continue
        headless, window = runs[0].screenshot(), runs[1].screenshot()
        if headless is None or window is None:
            problems.append(f"{name}: no screenshot " + ("headless" if headless is None else "in the window"))
            continue
        diff = first_difference(headless, window, 800)
        if diff is not None:
            problems.append(f"{name}: the window's screenshot differs from the headless one: {diff}")
    if args.verbose:
        print("graphics programs compared: " + " ".join(names))
    return "; ".join(problems) or None


KEYS_PROGRAM = """MODE 1:CLG
PRINT "ready"
A%=GET:B%=GET:C%=GET:D%=GET
PRINT A%;" ";B%;" ";C%;" ";D%
INPUT "Name ";N$
PRINT "[";N$;"]"
K$=GET$:PRINT "<";K$;">"
PRINT INKEY(1000)
"""


def keys_reach_the_program(server, args, work):
    """Keys typed at the window: GET's codes (a character, Home, and Left as 0 then 140), a line
    edited for INPUT, GET$ and INKEY."""
    run = Tolvan(args, server, work, "keys", KEYS_PROGRAM)
    if wait_for_line(run.proc, "ready") is None:
        run.finish(1)
        return "the program did not start"
    window = find_window(server)
    if window is None:
        run.finish(1)
        return "no window named Tolvan was shown"
    xdotool(server, "type", "--delay", "30", "x")
    xdotool(server, "key", "--delay", "30", "Home", "Left")
    xdotool(server, "type", "--delay", "30", "Bob")
    xdotool(server, "key", "--delay", "30", "BackSpace", "x", "Return", "Q", "ctrl+b")
    status, out, err = run.finish()
    # Lines of the plain text stream (standard output is a pipe); the echo of the edited line is
    # the stream's business, only its prompt is looked at.
    lines = out.split("\n")
    want = ["       120 30 0 140", "Name ?", "[Box]", "<Q>", "         2", ""]
    if status != 0 or len(lines) != len(want) or any(
            got != w if i != 1 else not got.startswith(w) for i, (got, w) in enumerate(zip(lines, want))):
        return f"status {status}, output {out!r} {err!r}; expected the lines {want}"
    return None


def terminal_and_window_keys(server, args, work):
    """With standard input a terminal, keys typed at the terminal and at the window both reach
    the program, in the order typed."""
    master, slave = os.openpty()
    folder = os.path.join(work, "both")
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, "both.bas"), "w") as f:
        f.write('MODE 1:CLG\nPRINT "ready"\nA%=GET:PRINT A%\nB%=GET:PRINT B%\nC%=GET:D%=GET:PRINT C%;" ";D%\n')
    env = dict(server.env)
    env["TOLVAN_TEST"] = "1"
    proc = subprocess.Popen([args.tolvan, "-quit", "both.bas"], cwd=folder, env=env, stdin=slave,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, bufsize=0)
    os.close(slave)
    try:
        if wait_for_line(proc, "ready") is None or find_window(server) is None:
            proc.kill()
            return "the program did not start in a window"
        # Each key is typed once the one before it has been read.
        os.write(master, b"t")
        got = wait_for_line(proc, "       116")
        if got is not None:
            xdotool(server, "type", "w")
            got = wait_for_line(proc, "       119")
        if got is not None:
            os.write(master, b"\x1b[D")
            got = wait_for_line(proc, "         0 140")
        if got is None:
            proc.kill()
        out, err = proc.communicate(timeout=TIMEOUT)
        if got is None or proc.returncode != 0:
            return (f"status {proc.returncode}, the keys typed were not read in turn"
                    f" ({out.decode('latin-1')!r} {err.decode('latin-1')!r})")
        return None
    finally:
        os.close(master)


DRAWING = """MODE 28
FOR I%=0 TO 999
GCOL I% MOD 64:RECTANGLE FILL (I%*37) MOD 1200,(I%*91) MOD 900,40,30
NEXT
GCOL 63:CIRCLE FILL 640,480,100
F%=OPENOUT "out.dat":PRINT#F%,"kept",42:BPUT#F%,65
PRINT "ready"
"""


def close_ends_tolvan(server, args, work):
    """A program that has drawn and runs on without drawing or reading keys: the window shows all
    it drew; closing the window ends Tolvan with status 0 and the file closed. Then the same with
    the program waiting for a key, and Escape typed in the window stopping a loop."""
    # The reference closes its file itself: at an exit with files open a note is printed, which
    # the live window does not show yet.
    reference = Tolvan(args, server, work, "drawing", DRAWING + "CLOSE#F%\n", headless=True)
    hs, hout, herr = reference.finish()
    headless, data = reference.screenshot(), reference.file("out.dat")
    if hs != 0 or headless is None or not data:
        return f"the headless run failed: status {hs}, {hout!r} {herr!r}"
    problems = []
    x = Xlib(server.env)
    for name, ending in (("looping", "REPEAT:UNTIL FALSE\n"), ("waiting", "A%=GET:PRINT \"got\";A%\n")):
        run = Tolvan(args, server, work, name, DRAWING + ending)
        window = find_window(server)
        if window is None:
            run.finish(1)
            problems.append(f"{name}: no window was shown")
            continue
        # The program draws for a while (longer under the sanitizers); once it has done, the
        # window must come to show all of it, the program drawing no more.
        deadline = time.time() + TIMEOUT / 2
        while True:
            diff = first_difference(headless, x.pixels(window, 800, 600), 800)
            if diff is None or time.time() > deadline:
                break
            time.sleep(0.2)
        if diff is not None:
            problems.append(f"{name}: the window does not show all that was drawn: {diff}")
        x.close_window(window)
        status, out, err = run.finish()
        if status != 0 or not out.startswith(hout):
            problems.append(f"{name}: closing the window gave status {status}, output {out!r} {err!r}")
        if run.file("out.dat") != data:
            problems.append(f"{name}: the file was not closed: {run.file('out.dat')!r} instead of {data!r}")
        if run.screenshot() is None:
            problems.append(f"{name}: no screenshot was written at exit")

    run = Tolvan(args, server, work, "escape", "ON ERROR PRINT \"stopped: \";REPORT$:END\nMODE 1:CLG\n"
                 "REPEAT:UNTIL FALSE\n")
    if find_window(server) is None:
        run.finish(1)
        problems.append("escape: no window was shown")
    else:
        time.sleep(0.2)
        xdotool(server, "key", "Escape")
        status, out, err = run.finish(20)
        if status != 0 or "stopped: Escape" not in out:
            problems.append(f"escape: status {status}, output {out!r} {err!r}")
    return "; ".join(problems) or None


def window_cuts_sound_short(server, args, work):
    """Five seconds of notes are left queued when the program ends: Tolvan plays them out, unless
    the window is closed or Escape is typed in it, which ends the run at once; closing the window
    while the program still runs ends it without playing them out either."""
    problems = []
    for name in ("close", "escape", "close while running"):
        folder = os.path.join(work, "sound-" + name.replace(" ", "-"))
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "tune.bas"), "w") as f:
            f.write("MODE 1:CLG\nFOR I%=1 TO 5:SOUND 1,-15,53,20:NEXT\nPRINT \"ready\"\n")
            if name == "close while running":
                f.write("REPEAT:UNTIL FALSE\n")
        env = dict(server.env)
        env.update(TOLVAN_TEST="1", SDL_AUDIODRIVER="dummy", TOLVAN_AUDIO=os.path.join(folder, "tune.wav"))
        proc = subprocess.Popen([args.tolvan, "-quit", "tune.bas"], cwd=folder, env=env,
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE)
        window = find_window(server)
        # A program still running has its output held back (standard output is a pipe): the
        # notes are given by the time a second has passed.
        if name == "close while running" and window is not None:
            time.sleep(1)
        elif window is not None and wait_for_line(proc, "ready") is None:
            window = None
        if window is None:
            proc.kill()
            proc.communicate()
            problems.append(f"{name}: no window, or the program did not run")
            continue
        time.sleep(0.5)
        if name.startswith("close"):
            Xlib(server.env).close_window(window)
        else:
            xdotool(server, "key", "Escape")
        try:
            proc.communicate(timeout=20)
        except subprocess.TimeoutExpired:
            proc.kill()
            proc.communicate()
        if proc.returncode != 0:
            problems.append(f"{name}: status {proc.returncode}")
        check = subprocess.run([sys.executable, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "wav_check.py"), os.path.join(folder, "tune.wav"), "shorter 4",
                                "tone 0.1 261.63"], capture_output=True, text=True)
        if check.returncode != 0:
            problems.append(f"{name}: {check.stdout.strip()}")
    return "; ".join(problems) or None


MODES_PROGRAM = """MODE 1:CIRCLE FILL 640,512,200:PRINT "ready"
{wait}
MODE 12:PRINT "after the mode change":GCOL 3:RECTANGLE FILL 100,100,200,200
PRINT "done"
{wait}
"""


def mode_keeps_the_window(server, args, work):
    """A MODE after the window has opened keeps that window (no other is made): it shows the new
    mode's picture, the text printed after the MODE included, as the headless run draws it."""
    reference = Tolvan(args, server, work, "modes", MODES_PROGRAM.format(wait=""), headless=True)
    hs, hout, herr = reference.finish()
    headless = reference.screenshot()
    if hs != 0 or headless is None:
        return f"the headless run failed: status {hs}, {hout!r} {herr!r}"
    run = Tolvan(args, server, work, "modes", MODES_PROGRAM.format(wait="A%=GET"))
    if wait_for_line(run.proc, "ready") is None:
        run.finish(1)
        return "the program did not start"
    window = find_window(server)
    if window is None:
        run.finish(1)
        return "no window named Tolvan was shown"
    xdotool(server, "key", "space")
    if wait_for_line(run.proc, "done") is None:
        run.finish(1)
        return "the program did not go on after the key"
    problem = None
    found = xdotool(server, "search", "--onlyvisible", "--name", "^Tolvan$").stdout.split()
    if [int(w) for w in found] != [window]:
        problem = f"the windows after the mode change are {found}, not the first one ({window})"
    else:
        x = Xlib(server.env)
        deadline = time.time() + 10
        while True:
            diff = first_difference(headless, x.pixels(window, 800, 600), 800)
            if diff is None or time.time() > deadline:
                break
            time.sleep(0.1)
        if diff is not None:
            problem = f"the window does not show the new mode as headless: {diff}"
    xdotool(server, "key", "space")
    status, out, err = run.finish()
    if problem is None and status != 0:
        problem = f"status {status}, {out!r} {err!r}"
    return problem


SCAN_PROGRAM = """MODE 1:CLG:PRINT "ready"
LZ%=0:LX%=0
REPEAT
  Z%=INKEY(-98):X%=INKEY(-67)
  IF Z%<>LZ% OR X%<>LX% THEN PRINT "Z ";-Z%;" X ";-X%:LZ%=Z%:LX%=X%
  WAIT
UNTIL INKEY(-17)
T%=TIME:FOR I%=1 TO 30:WAIT:NEXT:T%=TIME-T%
PRINT "queued ";GET$;GET$;GET$
PRINT "paced ";T%>=25 AND T%<500
"""


def keys_held(server, args, work):
    """INKEY(-n) is TRUE exactly while its key is held, two keys at once too, and leaves the key
    queue alone (the keys pressed are still there for GET$ afterwards); 30 WAITs keep the pace of
    the frames."""
    run = Tolvan(args, server, work, "scan", SCAN_PROGRAM)
    if wait_for_line(run.proc, "ready") is None or find_window(server) is None:
        run.finish(1)
        return "the program did not start in a window"
    steps = [("keydown", "z", "Z 1 X 0"), ("keydown", "x", "Z 1 X 1"), ("keyup", "z", "Z 0 X 1"),
             ("keyup", "x", "Z 0 X 0")]
    for action, key, want in steps:
        xdotool(server, action, key)
        if wait_for_line(run.proc, want, timeout=10) is None:
            run.finish(1)
            return f"after {action} {key} the program did not print {want!r}"
    # A key is seen held only if it is down when the program looks, once a frame.
    xdotool(server, "keydown", "q")
    time.sleep(0.2)
    xdotool(server, "keyup", "q")
    status, out, err = run.finish()
    if status != 0 or out != "queued zxq\npaced -1\n":
        return f"status {status}, output {out!r} {err!r}"
    return None


POINTER_PROGRAM = """MODE 1:CLG:ORIGIN 100,200:PRINT "ready"
REPEAT K$=GET$
  IF K$="r" THEN MOUSE RECTANGLE 0,0,100,100
  IF K$="t" THEN MOUSE TO 200,300
  MOUSE X%,Y%,B%:PRINT K$;" ";X%;" ";Y%;" ";B%;" ";INKEY(-10);" ";INKEY(-11);" ";INKEY(-12)
UNTIL K$="q"
"""


def window_geometry(server, window):
    shown = xdotool(server, "getwindowgeometry", "--shell", str(window)).stdout.decode()
    values = dict(line.split("=", 1) for line in shown.split() if "=" in line)
    return int(values["X"]), int(values["Y"]), int(values["WIDTH"]), int(values["HEIGHT"])


def pointer_read(server, args, work):
    """MOUSE x, y, b in graphics units with an ORIGIN set, the buttons (4 left, 2 middle, 1 right)
    and INKEY(-10) to INKEY(-12); MOUSE RECTANGLE limits what is read; MOUSE TO moves the real
    pointer. Mode 1 lies at (80, 44) in the 800 x 600 frame, each of its pixels 2 x 2 frame pixels
    and 4 x 4 graphics units."""
    run = Tolvan(args, server, work, "pointer", POINTER_PROGRAM)
    if wait_for_line(run.proc, "ready") is None:
        run.finish(1)
        return "the program did not start"
    window = find_window(server)
    if window is None:
        run.finish(1)
        return "no window named Tolvan was shown"
    # Frame (400, 300): mode pixel (160, 128), graphics (640, 508), less the origin.
    steps = [
        (["mousemove", "--window", str(window), "400", "300"], "m", "m 540 308 0 0 0 0"),
        (["mousedown", "1"], "m", "m 540 308 4 -1 0 0"),
        (["mouseup", "1"], None, None),
        (["mousedown", "3"], "m", "m 540 308 1 0 0 -1"),
        (["mouseup", "3"], None, None),
        (["mousedown", "2"], "m", "m 540 308 2 0 -1 0"),
        (["mouseup", "2"], None, None),
        # The left edge of the frame and its top: outside the mode, below and left of the origin.
        (["mousemove", "--window", str(window), "80", "44"], "m", "m -100 820 0 0 0 0"),
        (["mousemove", "--window", str(window), "600", "500"], "r", "r 100 0 0 0 0 0"),
        ([], "t", "t 100 100 0 0 0 0"),
    ]
    for words, key, want in steps:
        if words:
            xdotool(server, *words)
        if key is None:
            continue
        xdotool(server, "key", key)
        if wait_for_line(run.proc, want, timeout=10) is None:
            run.finish(1)
            return f"after {' '.join(words) or 'nothing'} and {key}, the program did not print {want!r}"
    # MOUSE TO 200,300 (graphics 300,500 with the origin): mode pixel (75, 130), whose centre is
    # frame pixel (231, 305). What MOUSE read back was limited by the rectangle.
    problem = None
    wx, wy, _, _ = window_geometry(server, window)
    where = xdotool(server, "getmouselocation", "--shell").stdout.decode()
    values = dict(line.split("=", 1) for line in where.split() if "=" in line)
    if (int(values["X"]) - wx, int(values["Y"]) - wy) != (231, 305):
        problem = f"MOUSE TO put the pointer at {values} with the window at ({wx}, {wy}), not at (231, 305) in it"
    xdotool(server, "key", "q")
    status, out, err = run.finish()
    if problem is None and status != 0:
        problem = f"status {status}, {out!r} {err!r}"
    return problem


def window_shape(server, args, work):
    """A window made larger keeps the frame at its size in the middle with black bars around; one
    made smaller shows the whole frame shrunk in its shape. (Full screen needs a window manager,
    which this server has not: the unit tests check that Alt+Enter and F11 ask SDL for it.)"""
    source = 'MODE 28:GCOL 63:RECTANGLE FILL 0,0,1280,960:GCOL 3:CIRCLE FILL 640,480,300:PRINT "ready"\n'
    reference = Tolvan(args, server, work, "shape", source, headless=True)
    hs, hout, herr = reference.finish()
    headless = reference.screenshot()
    if hs != 0 or headless is None:
        return f"the headless run failed: status {hs}, {hout!r} {herr!r}"
    run = Tolvan(args, server, work, "shape", source + "REPEAT:WAIT:UNTIL FALSE\n")
    if wait_for_line(run.proc, "ready") is None:
        run.finish(1)
        return "the program did not start"
    window = find_window(server)
    if window is None:
        run.finish(1)
        return "no window named Tolvan was shown"
    x = Xlib(server.env)
    problems = []

    def settled(width, height, check):
        deadline = time.time() + 10
        while window_geometry(server, window)[2:] != (width, height):
            if time.time() > deadline:
                return f"the window is {window_geometry(server, window)[2:]}, not {width} x {height}"
            time.sleep(0.1)
        while True:
            try:
                found = check(x.pixels(window, width, height))
            except RuntimeError as e:
                found = str(e)
            if found is None or time.time() > deadline:
                return found
            time.sleep(0.1)

    def framed(left, top, width, height):
        def check(rows):
            inner = [row[3 * left:3 * (left + 800)] for row in rows[top:top + 600]]
            diff = first_difference(headless, inner, 800)
            if diff is not None:
                return f"the frame at ({left}, {top}) differs: {diff}"
            black = bytes(3 * width)
            if rows[0] != black or rows[-1] != black or any(row[:3] != b"\0\0\0" for row in rows):
                return "the bars are not black"
            return None
        return check

    # On the screen, where the server can read every pixel of the window back.
    xdotool(server, "windowmove", "--sync", str(window), "0", "0")
    xdotool(server, "windowsize", "--sync", str(window), "1000", "700")
    found = settled(1000, 700, framed(100, 50, 1000, 700))
    if found is not None:
        problems.append("at 1000 x 700: " + found)
    xdotool(server, "windowsize", "--sync", str(window), "400", "400")

    def shrunk(rows):
        # 400 x 300 in the middle: the rectangle's colour at the edges, the circle's in the centre.
        white, red = headless[0][:3], headless[300][3 * 400:3 * 400 + 3]
        if rows[10][:3] != b"\0\0\0" or rows[389][399 * 3:] != b"\0\0\0":
            return "the bars above and below are not black"
        if rows[52][3 * 2:3 * 3] != white or rows[200][3 * 200:3 * 201] != red:
            return f"the shrunk frame shows {rows[52][6:9]!r} and {rows[200][600:603]!r}"
        return None
    found = settled(400, 400, shrunk)
    if found is not None:
        problems.append("at 400 x 400: " + found)
    x.close_window(window)
    status, out, err = run.finish()
    if status != 0:
        problems.append(f"status {status}, {out!r} {err!r}")
    return "; ".join(problems) or None


def destroyed_from_outside(server, args, work):
    """The window destroyed by another client (xdotool windowclose), and the X server killed under
    a running program: each ends Tolvan as the close button does, status 0, its file closed, and
    no word from Xlib."""
    problems = []
    program = DRAWING + "CLOSE#F%\nREPEAT:WAIT:UNTIL FALSE\n"
    run = Tolvan(args, server, work, "destroyed", program)
    window = find_window(server) if wait_for_line(run.proc, "ready") is not None else None
    if window is None:
        run.finish(1)
        problems.append("windowclose: the program did not start in a window")
    else:
        xdotool(server, "windowclose", str(window))
        status, out, err = run.finish(20)
        if status != 0 or err != "" or run.file("out.dat") is None:
            problems.append(f"windowclose: status {status}, standard error {err!r}")
    other = XServer(os.path.join(work, "second"))
    os.makedirs(other.work, exist_ok=True)
    why = other.start()
    if why is not None:
        problems.append("a second X server did not start: " + why)
        return "; ".join(problems)
    try:
        run = Tolvan(args, other, work, "server-gone", program)
        if wait_for_line(run.proc, "ready") is None or find_window(other) is None:
            run.finish(1)
            problems.append("server gone: the program did not start in a window")
        else:
            other.proc.kill()
            other.proc.wait()
            status, out, err = run.finish(20)
            if status != 0 or err != "":
                problems.append(f"server gone: status {status}, standard error {err!r}")
    finally:
        other.stop()
    return "; ".join(problems) or None


FX_PROGRAM = """MODE 1:CLG:PRINT "ready"
*FX 4,1
A%=GET:B%=GET
*FX 4,0
C%=GET:D%=GET
*FX 229,1
E%=GET
*FX 229,0
PRINT A%;" ";B%;" ";C%;" ";D%;" ";E%
PRINT "type":T%=TIME:REPEAT:WAIT:UNTIL TIME>T%+100
*FX 15
PRINT "flushed ";INKEY(0)
"""


def fx_keys(server, args, work):
    """*FX 4,1 makes the cursor keys give 136-139 at once; *FX 229,1 makes Escape the code 27;
    *FX 15 empties the keys typed ahead."""
    run = Tolvan(args, server, work, "fx", FX_PROGRAM)
    if wait_for_line(run.proc, "ready") is None or find_window(server) is None:
        run.finish(1)
        return "the program did not start in a window"
    xdotool(server, "key", "--delay", "50", "Left", "Up", "Left", "Escape")
    if wait_for_line(run.proc, "type") is None:
        run.finish(1)
        return "the keys did not reach the program"
    xdotool(server, "type", "--delay", "30", "abc")
    status, out, err = run.finish()
    if status != 0 or out != "flushed -1\n":
        return f"status {status}, output {out!r} {err!r}"
    return None


REFRESH_PROGRAM = """MODE 1:GCOL 1:RECTANGLE FILL 0,0,400,400:PRINT "first"
T%=TIME:REPEAT:WAIT:UNTIL TIME>T%+30
*REFRESH OFF
GCOL 2:CIRCLE FILL 640,512,300:PRINT "drawn"
T%=TIME:REPEAT:WAIT:UNTIL TIME>T%+100
*REFRESH
PRINT "refreshed"
REPEAT:WAIT:UNTIL FALSE
"""


def refresh_off(server, args, work):
    """With *REFRESH OFF what is drawn is not shown at the frames that follow, only at *REFRESH."""
    cut = REFRESH_PROGRAM.index("*REFRESH OFF")
    before = Tolvan(args, server, work, "refresh-before", REFRESH_PROGRAM[:cut], headless=True)
    # What *REFRESH shows: all up to it (what is printed after it is not shown, refresh being off).
    shown = REFRESH_PROGRAM.index('PRINT "refreshed"')
    after = Tolvan(args, server, work, "refresh-after", REFRESH_PROGRAM[:shown], headless=True)
    (bs, bout, berr), (as_, aout, aerr) = before.finish(), after.finish()
    first, last = before.screenshot(), after.screenshot()
    if bs != 0 or as_ != 0 or first is None or last is None:
        return f"the headless runs failed: {bout!r} {berr!r} {aout!r} {aerr!r}"
    run = Tolvan(args, server, work, "refresh", REFRESH_PROGRAM)
    if wait_for_line(run.proc, "first") is None:
        run.finish(1)
        return "the program did not start"
    window = find_window(server)
    if window is None:
        run.finish(1)
        return "no window named Tolvan was shown"
    x = Xlib(server.env)
    problem = None
    if wait_for_line(run.proc, "drawn") is None:
        problem = "the program did not draw"
    else:
        time.sleep(0.5)
        # The text printed since is not shown either: compare the drawing's area only.
        diff = first_difference(first[100:550], x.pixels(window, 800, 600)[100:550], 800)
        if diff is not None:
            problem = f"with refresh off the window shows the new drawing: {diff}"
    if problem is None:
        if wait_for_line(run.proc, "refreshed") is None:
            problem = "the program did not go on to *REFRESH"
        else:
            deadline = time.time() + 10
            while True:
                diff = first_difference(last, x.pixels(window, 800, 600), 800)
                if diff is None or time.time() > deadline:
                    break
                time.sleep(0.1)
            if diff is not None:
                problem = f"after *REFRESH the window does not show the drawing: {diff}"
    x.close_window(window)
    status, out, err = run.finish()
    if problem is None and status != 0:
        problem = f"status {status}, {out!r} {err!r}"
    return problem


GAME = """MODE 1:CLG:GCOL 3,2
X%=600:S%=0:T1%=0:T2%=0:L%=0:R%=0
PROCship(X%)
PRINT "ready"
REPEAT
  WAIT
  IF INKEY(-98) AND X%>0 THEN PROCship(X%):X%-=8:PROCship(X%)
  IF INKEY(-67) AND X%<1200 THEN PROCship(X%):X%+=8:PROCship(X%)
  IF X%=200 AND T1%=0 THEN T1%=1:S%+=10:SOUND 1,-15,200,5
  IF X%=1000 AND T2%=0 THEN T2%=1:S%+=10:SOUND 1,-15,220,5
  IF X%=0 AND L%=0 THEN L%=1:PRINT "left edge"
  IF X%=1200 AND R%=0 THEN R%=1:PRINT "right edge"
UNTIL INKEY(-17)
PRINT "score ";S%
END
DEF PROCship(x%):MOVE x%,100:MOVE x%+40,100:PLOT 85,x%+20,160:ENDPROC
"""

GAME_END = """MODE 1:CLG:GCOL 3,2
PROCship(1200)
PRINT "ready":PRINT "left edge":PRINT "right edge":PRINT "score ";20
END
DEF PROCship(x%):MOVE x%,100:MOVE x%+40,100:PLOT 85,x%+20,160:ENDPROC
"""


def loud_stretches(wav):
    """The stretches of a 16-bit PCM WAV file (the first channel) louder than silence, counted
    over hundredths of a second."""
    import struct
    if wav is None or wav[:4] != b"RIFF":
        return None
    at, rate, channels, data = 12, 0, 1, b""
    while at + 8 <= len(wav):
        kind, size = wav[at:at + 4], struct.unpack("<I", wav[at + 4:at + 8])[0]
        if kind == b"fmt ":
            channels, rate = struct.unpack("<HI", wav[at + 10:at + 16])
        elif kind == b"data":
            data = wav[at + 8:at + 8 + size]
        at += 8 + size + (size & 1)
    if rate == 0:
        return None
    samples = struct.unpack(f"<{len(data) // 2}h", data[:len(data) // 2 * 2])[::channels]
    step, count, loud = rate // 100, 0, False
    for start in range(0, len(samples), step):
        now = max((abs(v) for v in samples[start:start + step]), default=0) > 1000
        if now and not loud:
            count += 1
        loud = now
    return count


def game(server, args, work):
    """A game in the window: a ship EOR-drawn (drawing it twice erases it) moved by Z and X held
    down, a beep for each of two targets passed. It ends with the score, the ship drawn once at the
    right edge and nothing left where it has been, and two beeps in what it played."""
    reference = Tolvan(args, server, work, "game", GAME_END, headless=True)
    hs, hout, herr = reference.finish()
    headless = reference.screenshot()
    if hs != 0 or headless is None:
        return f"the headless run failed: status {hs}, {hout!r} {herr!r}"
    run = Tolvan(args, server, work, "game", GAME, audio="game.wav")
    if wait_for_line(run.proc, "ready") is None or find_window(server) is None:
        run.finish(1)
        return "the game did not start in a window"
    for key, edge in (("z", "left edge"), ("x", "right edge")):
        xdotool(server, "keydown", key)
        reached = wait_for_line(run.proc, edge, timeout=30)
        xdotool(server, "keyup", key)
        if reached is None:
            run.finish(1)
            return f"holding {key} did not bring the ship to the {edge}"
    xdotool(server, "keydown", "q")
    status, out, err = run.finish()
    xdotool(server, "keyup", "q")
    if status != 0 or out != "score 20\n":
        return f"status {status}, output {out!r} {err!r}"
    diff = first_difference(headless, run.screenshot() or [], 800)
    if diff is not None:
        return f"the screen at the end is not the ship alone at the right edge: {diff}"
    beeps = loud_stretches(run.file("game.wav"))
    if beeps != 2:
        return f"{beeps} beeps were played, not 2"
    return None


def fits_the_screen(server, args, work):
    """The window starts at a whole multiple of the 800 x 600 frame that leaves a tenth of the
    screen free, or, on a screen too small for the frame, at the frame's shape shrunk to fit."""
    problems = []
    for screen, want in (("640x480x24", (576, 432)), ("2000x1500x24", (1600, 1200))):
        other = XServer(os.path.join(work, "screen-" + screen), screen)
        os.makedirs(other.work, exist_ok=True)
        why = other.start()
        if why is not None:
            problems.append(f"an X server of {screen} did not start: {why}")
            continue
        try:
            run = Tolvan(args, other, work, "fits", 'CLG:PRINT "ready"\nREPEAT:WAIT:UNTIL FALSE\n')
            window = find_window(other) if wait_for_line(run.proc, "ready") is not None else None
            if window is None:
                problems.append(f"{screen}: no window was shown")
            else:
                got = window_geometry(other, window)[2:]
                if got != want:
                    problems.append(f"on a screen of {screen} the window is {got}, not {want}")
            run.proc.kill()
            run.finish(5)
        finally:
            other.stop()
    return "; ".join(problems) or None


TELETEXT_FLASH_PROGRAM = """MODE 7:VDU 23,1,0;0;0;0;
PRINT CHR$129;"steady";CHR$136;"FLASH"
PRINT "ready"
A%=GET
"""


def teletext_flashes(server, args, work):
    """Mode 7's flashing cells blink in the window while the program waits for a key, shown and
    hidden in turn (the headless screenshot always shows them); the steady cells stay shown."""
    run = Tolvan(args, server, work, "flash", TELETEXT_FLASH_PROGRAM)
    if wait_for_line(run.proc, "ready") is None:
        run.finish(1)
        return "the program did not start"
    window = find_window(server)
    if window is None:
        run.finish(1)
        return "no window named Tolvan was shown"
    # The first row of the page (40 cells of 16 x 20 pixels from (80, 50)): "steady" in cells
    # 1-6, "FLASH" in cells 8-12.
    def lit(rows, first, last):
        return any(row[3 * (80 + 16 * first):3 * (80 + 16 * (last + 1))].strip(b"\0") for row in rows[50:70])
    x = Xlib(server.env)
    seen, changes, problem, last = set(), 0, None, None
    deadline = time.time() + 10
    while time.time() < deadline and (len(seen) < 2 or changes < 3):
        rows = x.pixels(window, 800, 600)
        if not lit(rows, 1, 6):
            problem = "the steady cells are not shown"
            break
        state = lit(rows, 8, 12)
        if last is not None and state != last:
            changes += 1
        seen.add(state)
        last = state
        time.sleep(0.04)
    if problem is None and (len(seen) < 2 or changes < 3):
        problem = f"the flashing cells were seen {sorted(seen)} with {changes} changes in 10 s"
    xdotool(server, "key", "space")
    status, out, err = run.finish()
    if problem is None and status != 0:
        problem = f"status {status}, {out!r} {err!r}"
    return problem


CASES = [
    ("window unit tests", unit_tests_on_x),
    ("graphics programs in the window", graphics_programs),
    ("keys typed at the window", keys_reach_the_program),
    ("keys typed at the terminal and at the window", terminal_and_window_keys),
    ("closing the window", close_ends_tolvan),
    ("sound cut short by the window", window_cuts_sound_short),
    ("MODE keeps the window", mode_keeps_the_window),
    ("keys held down", keys_held),
    ("the pointer", pointer_read),
    ("the window's shape", window_shape),
    ("the window destroyed from outside", destroyed_from_outside),
    ("*FX and the keys", fx_keys),
    ("*REFRESH OFF", refresh_off),
    ("a game", game),
    ("the window fits the screen", fits_the_screen),
    ("teletext flashing", teletext_flashes),
]


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tolvan", required=True)
    parser.add_argument("--unit")
    parser.add_argument("--verbose", action="store_true")
    args = parser.parse_args()
    args.tolvan = os.path.abspath(args.tolvan)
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
                try:
                    problem = case(server, args, work)
                except (RuntimeError, OSError, subprocess.SubprocessError) as e:
                    problem = f"{type(e).__name__}: {e}"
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
