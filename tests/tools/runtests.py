#!/usr/bin/env python3
"""runtests.py - runs Tolvan's BASIC suite: program cases and immediate-mode transcripts.

Program cases (*.bas) carry their expectations in REM comments:
    10 PRINT "tol"+"van"    :REM expect: tolvan
    30 PRINT 1/0
    40 REM expect error: Division by zero at line 30
The text after "expect: " is one line of expected output, compared exactly. "expect error: "
is the last line of output and means exit status 1. Other directives in REMs:
    REM args: a b c        words passed after the file name (ARGV$)
    REM options: -size 64k options placed before the file name (default: -quit)
    REM status: 3          the exit status expected
    REM display: headless  runs with the display in memory (TOLVAN_DISPLAY=headless)
    REM display: golden    the same, and the screenshot taken at exit must equal NAME.png
                           pixel for pixel (TOLVAN_REGOLD=1 in the environment writes NAME.png
                           from the run instead; look at it before committing it)
A case may instead have NAME.out beside it, the whole expected output, and NAME.status.
NAME.in, when present, is given as standard input; otherwise standard input is empty.
The standard error stream of program and session cases is part of their output (both go to one
pipe, as "2>&1" would send them), so that error reports, which go to standard error when the
output is not a terminal, are compared in their place among the lines.

Session cases (*.txt) are transcripts: a line starting "> " is typed at the prompt; every other
line is expected output. Lines starting "#" are directives or comments:
    # args: -size 64k      command-line words
    # banner               the start-up banner is part of the expected output (else dropped)
    # display: headless    the display is kept in memory (TOLVAN_DISPLAY=headless)
    # status: 1            the exit status expected (default 0)
    # ---                  ends one run and starts another in the same file
A line "> " alone types an empty line. "#" lines never count as output.

Shell cases (*.sh) are bash scripts for what only a shell can show: pipes, FIFOs, "#!" scripts,
installing. Lines starting "#> " are the whole expected standard output, in order ("#>" alone is
an empty line); the script's own exit status is expected to be 0, so a case that wants to see
Tolvan's status echoes "$?". They run with TOLVAN set to the interpreter, its folder first on
PATH (so "#!/usr/bin/env -S tolvan" finds it), TOLVAN_BUILD its build folder and TOLVAN_SOURCE
the source tree. Every case runs with SDL's silent audio driver; sound is checked by writing
TOLVAN_AUDIO files and measuring them (tests/tools/wav_check.py).

An internal error is never the right answer to a sound program: a case whose output or standard
error holds "The interpreter has gone wrong" fails, unless its expected output holds that text too
(a case about damaged memory, which is where the internal error belongs).

Each case runs in a fresh temporary directory holding a copy of the case's folder (its files and
its fixtures/ subfolder, whose files are never run as cases), so cases may read fixtures and write
files freely.

Usage: runtests.py --tolvan BIN [--verbose] PATH...   (PATH: a folder or single case files)
Prints the first mismatch of each failing case as FILE:LINE, then "N passed, N failed".
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import struct
import tempfile
import zlib

TIMEOUT = 60
INTERNAL_ERROR = "The interpreter has gone wrong"
BANNER_LINES = 4

EXPECT_RE = re.compile(r"REM expect( error)?: ?(.*)$")
DIRECTIVE_RE = re.compile(r"REM (args|options|status|display): ?(.*)$")
SCREENSHOT = "tolvan-screenshot.png"


def run(tolvan, args, stdin_bytes, folder, script=None, display=None, screenshot=None, merge=False):
    """display: "headless" to keep the display in memory; screenshot: a list that receives the
    bytes of the PNG written at exit (None when none was written); merge: standard error goes
    into the same pipe as standard output (the stderr returned is then empty)."""
    with tempfile.TemporaryDirectory(prefix="tolvan-test-") as work:
        for entry in os.listdir(folder):
            src = os.path.join(folder, entry)
            if os.path.isfile(src):
                shutil.copy(src, work)
            elif entry == "fixtures":
                shutil.copytree(src, os.path.join(work, entry))
        env = dict(os.environ)
        env.pop("EDITOR", None)
        env.pop("VISUAL", None)
        env["TOLVAN_TEST"] = "1"
        env["SDL_AUDIODRIVER"] = "dummy"   # sound is measured from TOLVAN_AUDIO files, never heard
        env.pop("TOLVAN_DISPLAY", None)
        # No case opens a window, even run from a desktop: graphics are headless or unavailable.
        for name in ("DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"):
            env.pop(name, None)
        env.pop("TOLVAN_SCREENSHOT", None)
        # The prompt's history file goes into the case's folder, never the user's own.
        env["XDG_STATE_HOME"] = os.path.join(work, "state")
        if display is not None:
            env["TOLVAN_DISPLAY"] = display
        if screenshot is not None:
            env["TOLVAN_SCREENSHOT"] = os.path.join(work, SCREENSHOT)
        command = [tolvan] + args
        if script is not None:
            env["TOLVAN"] = tolvan
            env["TOLVAN_BUILD"] = os.path.dirname(tolvan)
            env["TOLVAN_SOURCE"] = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
            env["PATH"] = os.path.dirname(tolvan) + os.pathsep + env.get("PATH", "")
            command = ["bash", script]
        try:
            proc = subprocess.run(command, input=stdin_bytes, stdout=subprocess.PIPE,
                                  stderr=subprocess.STDOUT if merge else subprocess.PIPE,
                                  cwd=work, timeout=TIMEOUT, env=env)
        except subprocess.TimeoutExpired:
            return None, b"", b"timed out"
        if screenshot is not None:
            shot = os.path.join(work, SCREENSHOT)
            screenshot.append(open(shot, "rb").read() if os.path.exists(shot) else None)
        return proc.returncode, proc.stdout, proc.stderr or b""


def read_png(data):
    """The width, height and rows of RGB triples of an 8-bit RGB or RGBA PNG (no interlacing)."""
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, width, height, kind = 8, b"", 0, 0, 0
    while pos < len(data):
        length, tag = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        pos += 12 + length
        if tag == b"IHDR":
            width, height, depth, kind, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or kind not in (2, 6) or interlace != 0:
                raise ValueError("only 8-bit RGB or RGBA PNGs without interlacing are read")
        elif tag == b"IDAT":
            idat += body
        elif tag == b"IEND":
            break
    raw = zlib.decompress(idat)
    step = 3 if kind == 2 else 4
    stride = width * step
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        kind_of_filter, line = raw[start], bytearray(raw[start + 1:start + 1 + stride])
        for i in range(stride if kind_of_filter != 0 else 0):
            a = line[i - step] if i >= step else 0
            b = previous[i]
            c = previous[i - step] if i >= step else 0
            if kind_of_filter == 1:
                line[i] = (line[i] + a) & 0xff
            elif kind_of_filter == 2:
                line[i] = (line[i] + b) & 0xff
            elif kind_of_filter == 3:
                line[i] = (line[i] + (a + b) // 2) & 0xff
            elif kind_of_filter == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 0xff
        rows.append(bytes(line) if step == 3 else bytes(v for j, v in enumerate(line) if j % 4 != 3))
        previous = line
    return width, height, rows


def compare_images(golden_path, actual_bytes):
    """None when the screenshot equals the golden image, else what differs first."""
    name = os.path.basename(golden_path)
    if actual_bytes is None:
        return f"{name}: no screenshot was written at exit"
    if os.environ.get("TOLVAN_REGOLD") == "1":
        with open(golden_path, "wb") as f:
            f.write(actual_bytes)
        return None
    if not os.path.exists(golden_path):
        return f"{name}: no golden image (run with TOLVAN_REGOLD=1 to write it)"
    with open(golden_path, "rb") as f:
        golden = f.read()
    if golden == actual_bytes:
        return None
    gw, gh, want = read_png(golden)
    aw, ah, got = read_png(actual_bytes)
    if (gw, gh) != (aw, ah):
        return f"{name}: the screenshot is {aw}x{ah}, the golden image {gw}x{gh}"
    differing, first = 0, None
    for y in range(gh):
        if want[y] == got[y]:
            continue
        for x in range(gw):
            if want[y][3 * x:3 * x + 3] != got[y][3 * x:3 * x + 3]:
                differing += 1
                if first is None:
                    first = (x, y, tuple(got[y][3 * x:3 * x + 3]), tuple(want[y][3 * x:3 * x + 3]))
    if first is None:
        return None
    keep = os.path.join(tempfile.gettempdir(), "tolvan-golden-" + name)
    with open(keep, "wb") as f:
        f.write(actual_bytes)
    x, y, g, w = first
    return (f"{name}: {differing} pixels differ; the first, at ({x},{y}), is {g}, expected {w} "
            f"(the screenshot is kept as {keep})")


def compare(path, expected, actual_text, line_of):
    """expected: list of lines; line_of: source line number for each expected line."""
    actual = actual_text.split("\n")
    if actual and actual[-1] == "":
        actual.pop()
    for i, want in enumerate(expected):
        if i >= len(actual):
            return f"{path}:{line_of[i]}: expected {want!r}, output ended"
        if actual[i] != want:
            return f"{path}:{line_of[i]}: expected {want!r}, got {actual[i]!r}"
    if len(actual) > len(expected):
        where = line_of[-1] if line_of else 1
        return f"{path}:{where}: unexpected extra output {actual[len(expected)]!r}"
    return None


def program_case(tolvan, path):
    folder = os.path.dirname(path)
    base = os.path.splitext(path)[0]
    with open(path, "rb") as f:
        source = f.read().decode("latin-1")
    expected, line_of = [], []
    status = 0
    args, options = [], ["-quit"]
    display = None
    for n, line in enumerate(source.split("\n"), 1):
        m = EXPECT_RE.search(line)
        if m:
            expected.append(m.group(2).rstrip("\r"))
            line_of.append(n)
            if m.group(1):
                status = 1
            continue
        m = DIRECTIVE_RE.search(line)
        if m:
            value = m.group(2).strip()
            if m.group(1) == "args":
                args = value.split()
            elif m.group(1) == "options":
                options = value.split()
            elif m.group(1) == "display":
                display = value
            else:
                status = int(value)
    if os.path.exists(base + ".out"):
        with open(base + ".out", "rb") as f:
            expected = f.read().decode("latin-1").split("\n")
        if expected and expected[-1] == "":
            expected.pop()
        line_of = [f"{i + 1} of {os.path.basename(base)}.out" for i in range(len(expected))]
    if os.path.exists(base + ".status"):
        with open(base + ".status") as f:
            status = int(f.read().strip())
    stdin_bytes = b""
    if os.path.exists(base + ".in"):
        with open(base + ".in", "rb") as f:
            stdin_bytes = f.read()
    shots = []
    code, out, err = run(tolvan, options + [os.path.basename(path)] + args, stdin_bytes, folder,
                         display=None if display is None else "headless",
                         screenshot=shots if display == "golden" else None, merge=True)
    problem = check(path, code, out, err, expected, line_of, status)
    if problem is None and display == "golden":
        problem = compare_images(base + ".png", shots[0])
        if problem is not None:
            problem = f"{path}: {problem}"
    return problem


def session_case(tolvan, path):
    folder = os.path.dirname(path)
    with open(path, "rb") as f:
        lines = f.read().decode("latin-1").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    # "# ---" separates runs that share one file (a table of cases).
    runs, current = [], []
    for n, line in enumerate(lines, 1):
        if line.strip() == "# ---":
            runs.append(current)
            current = []
        else:
            current.append((n, line))
    runs.append(current)
    for run_lines in runs:
        problem = session_run(tolvan, path, folder, run_lines)
        if problem is not None:
            return problem
    return None


def session_run(tolvan, path, folder, numbered_lines):
    typed, expected, line_of = [], [], []
    args, status, banner, display = [], 0, False, None
    for n, line in numbered_lines:
        if line.startswith("#"):
            m = re.match(r"#\s*(args|status|banner|display)\b:? ?(.*)$", line)
            if m:
                if m.group(1) == "args":
                    args = m.group(2).split()
                elif m.group(1) == "display":
                    display = m.group(2).strip()
                elif m.group(1) == "status":
                    status = int(m.group(2))
                else:
                    banner = True
            continue
        if line.startswith("> ") or line == ">":
            typed.append(line[2:])
        else:
            expected.append(line)
            line_of.append(n)
    stdin_bytes = "".join(t + "\n" for t in typed).encode("latin-1")
    code, out, err = run(tolvan, args, stdin_bytes, folder, display=display, merge=True)
    if not banner and code is not None:
        text = out.decode("latin-1").split("\n")
        for i, line in enumerate(text):
            if line.startswith("Tolvan Basic V") and i + 2 < len(text) and \
                    text[i + 2].startswith("Starting with"):
                del text[i:i + BANNER_LINES]
                break
        out = "\n".join(text).encode("latin-1")
    return check(path, code, out, err, expected, line_of, status)


def shell_case(tolvan, path):
    folder = os.path.dirname(path)
    with open(path, "rb") as f:
        lines = f.read().decode("latin-1").split("\n")
    expected, line_of = [], []
    for n, line in enumerate(lines, 1):
        if line.startswith("#> ") or line == "#>":
            expected.append(line[3:])
            line_of.append(n)
    code, out, err = run(tolvan, [], b"", folder, script=os.path.basename(path))
    return check(path, code, out, err, expected, line_of, 0)


def check(path, code, out, err, expected, line_of, status):
    if code is None:
        return f"{path}: timed out after {TIMEOUT}s"
    text = out.decode("latin-1")
    problem = compare(path, expected, text, line_of)
    if problem is None and not any(INTERNAL_ERROR in line for line in expected):
        where = "output" if INTERNAL_ERROR in text else \
            "stderr" if INTERNAL_ERROR in err.decode("latin-1") else None
        if where is not None:
            problem = f"{path}: an internal error in the {where} of a case that does not expect one"
    if problem is None and code != status:
        problem = f"{path}: exit status {code}, expected {status}"
    if problem is not None and err:
        problem += "\n    stderr: " + err.decode("latin-1", "replace").strip()[:500]
    if code is not None and code < 0:
        problem = (problem or f"{path}:") + f"\n    killed by signal {-code}"
    report = err + out
    if b"runtime error" in report or b"AddressSanitizer" in report:
        problem = (problem or f"{path}: sanitizer report") + "\n    " + report.decode("latin-1", "replace")[:2000]
    return problem


def collect(paths):
    cases = []
    for p in paths:
        if os.path.isdir(p):
            for root, dirs, files in os.walk(p):
                dirs[:] = [d for d in dirs if d != "fixtures"]
                for name in sorted(files):
                    if name.endswith((".bas", ".txt", ".sh")):
                        cases.append(os.path.join(root, name))
        else:
            cases.append(p)
    return sorted(cases)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tolvan", required=True)
    parser.add_argument("--verbose", action="store_true")
    parser.add_argument("paths", nargs="+")
    opts = parser.parse_args()
    tolvan = os.path.abspath(opts.tolvan)
    passed = failed = 0
    for case in collect(opts.paths):
        runner = program_case if case.endswith(".bas") else \
            shell_case if case.endswith(".sh") else session_case
        problem = runner(tolvan, os.path.abspath(case))
        if problem is None:
            passed += 1
            if opts.verbose:
                print(f"ok   {case}")
        else:
            failed += 1
            print(f"FAIL {problem}")
    print(f"{passed} passed, {failed} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
