#!/usr/bin/env python3
"""call_programs.py - generates programs full of PROC and FN calls and runs them on two builds.

Usage: tests/tools/call_programs.py --old OLD_BIN --new NEW_BIN [--count 2000] [--seed 1]
                                    [--keep DIR] [--general]
Each program defines a few procedures and functions with formals of every kind (integer, float
and string variables, integer and float arrays, RETURN parameters, formals named like the
caller's variables), LOCAL variables, calls of other definitions in their bodies and in argument
lists, one bounded recursion, errors raised inside calls (trapped by ON ERROR LOCAL in the body or
by the main program's handler), and prints what it sees. Both builds run every program; the
output and the exit status must be the same. Programs that differ are written to DIR (default
a temporary folder) and listed; the exit status is 1 when any differ. With --general the old
build runs with TOLVAN_GENERAL_PATH set (nothing decoded, every call made the general way), so
that one build can be compared with its own general path: --old and --new may then be the same.
"""
import argparse
import os
import random
import subprocess
import sys
import tempfile

INTS = ["p%", "q%", "r%", "n%", "A%", "B%"]
FLOATS = ["u", "v", "w"]
STRINGS = ["s$", "t$"]
ARRAYS = {"int": ["a%()", "b%()"], "float": ["f()"]}


class Gen:
    def __init__(self, rnd):
        self.r = rnd
        self.lines = []
        self.defs = []   # (name, is_fn, formals, returns_string)

    def int_expr(self, depth=0, callers=None):
        r = self.r
        c = r.random()
        if c < 0.3:
            return r.choice(INTS)
        if c < 0.45:
            return str(r.randint(-3, 20))
        if c < 0.55:
            return f"a%({r.randint(0, 3)})"
        if c < 0.65 and depth < 2 and callers:
            call = self.call_expr(callers, want="num", depth=depth + 1)
            if call:
                return call
        if c < 0.75:
            return f"INT({r.choice(FLOATS)})"
        op = r.choice(["+", "-", "*", " DIV ", " MOD ", " AND "])
        left, right = self.int_expr(depth + 1, callers), self.int_expr(depth + 1, callers)
        if op in (" DIV ", " MOD ") and r.random() < 0.8:
            right = str(r.randint(1, 7))
        return f"({left}{op}{right})"

    def num_expr(self, depth=0, callers=None):
        r = self.r
        c = r.random()
        if c < 0.25:
            return r.choice(FLOATS)
        if c < 0.35:
            return r.choice(["1.5", "-0.25", "2E3", "0.1"])
        if c < 0.45:
            return f"f({r.randint(0, 2)})"
        if c < 0.75:
            return self.int_expr(depth, callers)
        op = r.choice(["+", "-", "*", "/"])
        right = self.num_expr(depth + 1, callers)
        if op == "/" and r.random() < 0.9:
            right = r.choice(["2", "4", "0.5"])
        return f"({self.num_expr(depth + 1, callers)}{op}{right})"

    def str_expr(self, depth=0, callers=None):
        r = self.r
        c = r.random()
        if c < 0.35:
            return r.choice(STRINGS)
        if c < 0.5:
            return '"' + r.choice(["x", "yz", "", "hello"]) + '"'
        if c < 0.6 and depth < 2 and callers:
            call = self.call_expr(callers, want="str", depth=depth + 1)
            if call:
                return call
        if c < 0.8:
            return f"STR$({self.int_expr(depth + 1, callers)})"
        return f"LEFT$({self.str_expr(depth + 1, callers)}+\"ab\",2)"

    def arg_for(self, kind, depth, callers):
        r = self.r
        if kind == "int" or kind == "float":
            return self.num_expr(depth, callers) if r.random() < 0.5 else self.int_expr(depth, callers)
        if kind == "str":
            return self.str_expr(depth, callers)
        if kind == "iarr":
            return r.choice(ARRAYS["int"])
        if kind == "farr":
            return r.choice(ARRAYS["float"])
        if kind == "rint":
            return r.choice(INTS)
        if kind == "rfloat":
            return r.choice(FLOATS + INTS)
        if kind == "rstr":
            return r.choice(STRINGS)
        raise ValueError(kind)

    def call_expr(self, callers, want, depth):
        fns = [d for d in callers if d[1] and (d[3] == (want == "str"))]
        if not fns:
            return None
        name, _, formals, _ = self.r.choice(fns)
        return self.call_text("FN" + name, formals, depth, callers)

    def call_text(self, name, formals, depth, callers):
        if not formals:
            return name
        args = [self.arg_for(k, depth, callers) for k, _ in formals]
        if self.r.random() < 0.03:   # a wrong argument: the error must match
            args[self.r.randrange(len(args))] = self.r.choice(['"oops"', "7", "a%()"])
        return name + "(" + ",".join(args) + ")"

    def formal_text(self, kind, name):
        return ("RETURN " if kind.startswith("r") else "") + name

    def make_def(self, index):
        r = self.r
        is_fn = r.random() < 0.55
        returns_string = is_fn and r.random() < 0.25
        name = f"d{index}" + ("s" if returns_string else "")
        formals = []
        used = set()
        for _ in range(r.choice([0, 1, 1, 2, 2, 3, 3, 4, 5, 9])):
            kind = r.choice(["int", "int", "int", "float", "float", "str", "iarr", "farr", "rint", "rfloat", "rstr"])
            pool = {"int": INTS, "rint": INTS, "float": FLOATS, "rfloat": FLOATS, "str": STRINGS,
                    "rstr": STRINGS, "iarr": ARRAYS["int"], "farr": ARRAYS["float"]}[kind]
            choices = [p for p in pool if p not in used]
            if not choices:
                continue
            fname = r.choice(choices)
            used.add(fname)
            formals.append((kind, fname))
        callers = list(self.defs)
        head = ("DEF FN" if is_fn else "DEF PROC") + name
        if formals:
            head += "(" + ",".join(self.formal_text(k, n) for k, n in formals) + ")"
        body = [head]
        if r.random() < 0.5:
            locs = r.sample(INTS[:4] + FLOATS + STRINGS, r.randint(1, 3))
            body.append("LOCAL " + ",".join(locs))
        if r.random() < 0.15:
            body.append('ON ERROR LOCAL PRINT "local ";ERR;" ";ERL:' + ("=-1" if is_fn and not returns_string
                        else '="err"' if returns_string else "ENDPROC"))
        for _ in range(r.randint(1, 4)):
            c = r.random()
            if c < 0.3:
                body.append(f"{r.choice(INTS)}={self.int_expr(0, callers)}")
            elif c < 0.45:
                body.append(f"{r.choice(FLOATS)}={self.num_expr(0, callers)}")
            elif c < 0.55:
                body.append(f"{r.choice(STRINGS)}={self.str_expr(0, callers)}")
            elif c < 0.65:
                body.append(f"a%({r.randint(0, 3)})={self.int_expr(0, callers)}")
            elif c < 0.75 and callers:
                procs = [d for d in callers if not d[1]]
                if procs:
                    pname, _, pformals, _ = r.choice(procs)
                    body.append(self.call_text("PROC" + pname, pformals, 0, callers))
            elif c < 0.8:
                body.append(f"Z%=Z%+1 DIV (Z% MOD {r.randint(2, 9)})")   # now and then 1 DIV 0
            else:
                shown = [n for k, n in formals if k in ("int", "float", "rint", "rfloat", "str", "rstr")]
                if shown:
                    body.append("PRINT " + ';" ";'.join(shown))
        if is_fn:
            body.append("=" + (self.str_expr(0, callers) if returns_string else self.num_expr(0, callers)))
        else:
            body.append("ENDPROC")
        self.defs.append((name, is_fn, formals, returns_string))
        return body

    def program(self):
        r = self.r
        defs = [self.make_def(i) for i in range(r.randint(2, 6))]
        main = ["DIM a%(3),b%(3),f(2):a%()=4:a%(1)=3:b%()=2:f()=1.5:f(2)=-0.75",
                "p%=1:q%=2:r%=3:n%=4:A%=5:B%=6:u=0.5:v=-2:w=3.25:s$=\"s\":t$=\"tt\":Z%=1"]
        body = []
        for _ in range(r.randint(3, 10)):
            name, is_fn, formals, returns_string = r.choice(self.defs)
            call = self.call_text(("FN" if is_fn else "PROC") + name, formals, 0, self.defs)
            stmt = ("PRINT " + call) if is_fn else call
            body.append(stmt)
            if r.random() < 0.5:
                body.append('PRINT p%;" ";q%;" ";r%;" ";n%;" ";A%;" ";B%;" ";u;" ";v;" ";w;" ";s$;" ";t$;" ";a%(1);" ";Z%')
        body.append("PRINT FNrec(" + str(r.randint(0, 12)) + ",1)")
        rec = ["DEF FNrec(n%,k)", "LOCAL m%", "m%=n%*2", "IF n%<=0 THEN =k", "=FNrec(n%-1,k*1.5+m%)+n%"]
        lines = []
        number = 10
        # every statement of the body gets a line, and the handler goes on at the next one
        for stmt in main[:2]:
            lines.append(f"{number} {stmt}")
            number += 10
        for stmt in body:
            lines.append(f"{number} ON ERROR PRINT \"error \";ERR;\" \";ERL;\" \";REPORT$:GOTO {number + 20}")
            number += 10
            lines.append(f"{number} {stmt}")
            number += 10
        lines.append(f"{number} END")
        number += 10
        for block in defs + [rec]:
            for stmt in block:
                lines.append(f"{number} {stmt}")
                number += 10
        return "\n".join(lines) + "\n"


def run(binary, path, general=False):
    env = dict(os.environ)
    if general:
        env["TOLVAN_GENERAL_PATH"] = "1"
    try:
        p = subprocess.run([binary, "-quit", path], stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                           stdin=subprocess.DEVNULL, timeout=20, env=env)
        return p.returncode, p.stdout
    except subprocess.TimeoutExpired:
        return "timeout", b""


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--old", required=True)
    ap.add_argument("--new", required=True)
    ap.add_argument("--count", type=int, default=2000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--keep", default=None)
    ap.add_argument("--general", action="store_true", help="run --old with TOLVAN_GENERAL_PATH set")
    opts = ap.parse_args()
    keep = opts.keep or tempfile.mkdtemp(prefix="calls-")
    os.makedirs(keep, exist_ok=True)
    differ = 0
    errors = 0
    with tempfile.TemporaryDirectory() as tmp:
        for n in range(opts.count):
            text = Gen(random.Random(opts.seed * 1000003 + n)).program()
            path = os.path.join(tmp, "p.bas")
            with open(path, "w") as f:
                f.write(text)
            old, new = run(opts.old, path, opts.general), run(opts.new, path)
            if b"error " in old[1]:
                errors += 1
            if old != new:
                differ += 1
                out = os.path.join(keep, f"differ{n}.bas")
                with open(out, "w") as f:
                    f.write(text)
                print(f"differ: {out}")
    print(f"{opts.count} programs, {errors} with errors, {differ} differ")
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
