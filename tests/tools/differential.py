#!/usr/bin/env python3
"""differential.py - checks the decoded forms against the general path over generated programs.

Tolvan decodes the numeric expressions, assignments, element stores, conditions and calls of a
program line the first time they run and walks the decoded forms afterwards; with the
environment variable TOLVAN_GENERAL_PATH set it never decodes anything. Both must give the same
output, errors and exit status for every program. This tool writes random programs (integer and
float variables, arrays, indirection, every arithmetic, comparison and logical operator, the
pure functions, PROC and FN calls with LOCALs, loops; many of them overflow, divide by zero or
index out of range, on purpose), runs each both ways and reports the first programs that differ.

    python3 tests/tools/differential.py --tolvan build/tolvan --count 3000
    python3 tests/tools/differential.py --tolvan build/tolvan --other old/tolvan --count 3000

--other compares two builds (both decoding) instead of the two paths of one. --seed picks the
first program (the run is repeatable); --keep DIR writes the programs that differ there.
Exit status 0 when all agree, 1 otherwise.
"""

import argparse
import concurrent.futures
import os
import random
import subprocess
import sys
import tempfile

INT_VARS = ["A%", "B%", "C%", "I%", "x%", "y%", "n%"]
FLOAT_VARS = ["f", "g", "h"]
INT_CONSTS = ["0", "1", "2", "3", "7", "-1", "-5", "100", "32767", "65536", "1500000", "2147483647",
              "&7FFFFFFF", "&80000000", "&FF", "%101", "1000"]
FLOAT_CONSTS = ["0.5", "1.5", "-3.75", "1E10", "-1E10", "1.5E9", "2147483647.5", "-2147483648.5", "0.0",
                "1E-3", "3.0", "2.5E9"]
BINARY = ["+", "-", "*", "/", "DIV", "MOD", "AND", "OR", "EOR", "=", "<>", "<", ">", "<=", ">=",
          "<<", ">>", ">>>", "^"]
COMMON = ["+", "-", "+", "-", "*", "DIV", "MOD", "AND", "=", "<", ">"]


class Maker:
    def __init__(self, rng):
        self.rng = rng
        self.calls = True   # FN calls may appear (not in the bodies of the FNs themselves)

    def leaf(self, want_int):
        r = self.rng.random()
        if r < 0.30:
            return self.rng.choice(INT_VARS if want_int or r < 0.2 else FLOAT_VARS)
        if r < 0.45:
            return self.rng.choice(FLOAT_VARS)
        if r < 0.65:
            return self.rng.choice(INT_CONSTS)
        if r < 0.72:
            return self.rng.choice(FLOAT_CONSTS)
        if r < 0.82:
            return "a%%(%s)" % self.subscript()
        if r < 0.88:
            return "v(%s)" % self.subscript()
        if r < 0.92:
            return "m%%(%s,%s)" % (self.subscript(3), self.subscript(3))
        if r < 0.96:
            return "%s!(%d)" % ("M%", self.rng.randrange(0, 16) * 4)
        return "M%%?%d" % self.rng.randrange(0, 64)

    def subscript(self, size=10):
        r = self.rng.random()
        if r < 0.05:
            return self.rng.choice(["-1", str(size + 1)])
        if r < 0.4:
            return str(self.rng.randrange(0, size + 1))
        if r < 0.7:
            return self.rng.choice(["I%", "K%", "I%+1", "K%-1", "x%"])
        return "(%s) MOD %d" % (self.expr(1), size + 1)

    def expr(self, depth):
        if depth <= 0 or self.rng.random() < 0.25:
            return self.leaf(self.rng.random() < 0.6)
        r = self.rng.random()
        if r < 0.60:
            op = self.rng.choice(COMMON if self.rng.random() < 0.6 else BINARY)
            left, right = self.expr(depth - 1), self.expr(depth - 1)
            return "(%s %s %s)" % (left, op, right) if self.rng.random() < 0.7 else "%s %s %s" % (left, op, right)
        if r < 0.75:
            f = self.rng.choice(["INT", "ABS", "SGN", "NOT ", "-", "SQR ABS", "SIN", "COS"])
            return "%s(%s)" % (f, self.expr(depth - 1))
        if r < 0.85 and self.calls:
            return "FNf(%s)" % self.expr(depth - 1)
        if r < 0.90 and self.calls:
            return "FNg(%s,%s)" % (self.expr(depth - 1), self.expr(depth - 1))
        return "(%s)" % self.expr(depth - 1)

    def target(self):
        r = self.rng.random()
        if r < 0.45:
            return self.rng.choice(INT_VARS)
        if r < 0.65:
            return self.rng.choice(FLOAT_VARS)
        if r < 0.8:
            return "a%%(%s)" % self.subscript()
        if r < 0.9:
            return "v(%s)" % self.subscript()
        return "m%%(%s,%s)" % (self.subscript(3), self.subscript(3))

    def statement(self):
        r = self.rng.random()
        if r < 0.45:
            return "%s%s%s" % (self.target(), self.rng.choice(["=", "=", "+=", "-="]), self.expr(3))
        if r < 0.60:
            return "PRINT %s" % self.expr(3)
        if r < 0.72:
            return "IF %s THEN %s=%s ELSE %s=%s" % (self.expr(2), self.rng.choice(INT_VARS), self.expr(2),
                                                    self.rng.choice(FLOAT_VARS), self.expr(2))
        if r < 0.80:
            return "PROCp(%s,%s)" % (self.expr(2), self.expr(2))
        if r < 0.84:
            return "PROCq(%s,%s)" % (self.expr(2), self.expr(2))
        if r < 0.92:
            # the bracket keeps the loop finite: OR and EOR share a priority
            return "J%%=0:REPEAT J%%+=1:%s=%s:UNTIL J%%>=3 OR (%s)" % (self.rng.choice(INT_VARS), self.expr(2),
                                                                     self.expr(2))
        return "PRINT ;%s;\" \";%s" % (self.expr(2), self.expr(2))

    def program(self):
        lines = ["DIM a%(10), v(10), m%(3,3), M% 63", "x%=3:y%=-2:n%=5:f=1.5:g=-0.25:h=100"]
        lines.append("A%=7:B%=-3:C%=1000:I%=2:Q%=0")
        lines.append("FOR K%=0 TO 10:a%(K%)=K%*3-7:v(K%)=K%/4:NEXT:FOR K%=0 TO 60 STEP 4:M%!K%=K%*K%:NEXT")
        lines.append('ON ERROR PRINT "error ";ERR;" at ";ERL;": ";REPORT$:GOTO 100')
        blocks = self.rng.randrange(3, 7)
        lines.append("100 Q%+=1:IF Q%>" + str(blocks) + " THEN 900")
        lines.append("110 ON Q% GOTO " + ",".join(str(200 + 10 * b) for b in range(blocks)))
        for b in range(blocks):
            body = ":".join(self.statement() for _ in range(self.rng.randrange(1, 4)))
            lines.append("%d FOR K%%=1 TO %d:%s:NEXT:GOTO 100" % (200 + 10 * b, self.rng.randrange(2, 5), body))
        lines.append("900 PRINT A%;B%;C%;I%;x%;y%;n%;f;g;h")
        lines.append("910 PRINT a%(0);a%(5);a%(10);v(3);m%(1,2);M%!8")
        lines.append("920 END")
        self.calls = False
        lines.append("1000 DEF FNf(N%)=N%*2+" + self.expr(1))
        lines.append("1010 DEF FNg(P,Q%):LOCAL R%:R%=Q% MOD 7:=P-R%")
        lines.append("1020 DEF PROCp(S%,T):LOCAL U%,W:U%=S%+" + self.expr(1) +
                     ":W=T*2:A%+=U% AND 255:f=W")
        lines.append("1030 ENDPROC")
        lines.append("1040 DEF PROCq(S%,T%):B%=S%-T%:ENDPROC")
        # Lines without numbers are numbered by their places in the file: give every line one.
        out, n = [], 1
        for line in lines:
            if line[0].isdigit():
                out.append(line)
            else:
                out.append("%d %s" % (n, line))
                n += 1
        return "\n".join(out) + "\n"


def run(tolvan, path, general):
    env = dict(os.environ)
    env.pop("TOLVAN_GENERAL_PATH", None)
    if general:
        env["TOLVAN_GENERAL_PATH"] = "1"
    try:
        p = subprocess.run([tolvan, "-quit", path], stdin=subprocess.DEVNULL, capture_output=True, env=env,
                           timeout=30)
    except subprocess.TimeoutExpired:
        return "timed out", b"", b""
    return p.returncode, p.stdout, p.stderr


def check(args, seed, folder):
    text = Maker(random.Random(seed)).program()
    path = os.path.join(folder, "p%d.bas" % seed)
    with open(path, "w") as f:
        f.write(text)
    first = run(args.tolvan, path, False)
    second = run(args.other, path, False) if args.other else run(args.tolvan, path, True)
    os.unlink(path)
    errors = first[1].count(b"error ")
    return seed, text, first, second, errors


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--tolvan", required=True)
    ap.add_argument("--other", help="a second build to compare with, instead of the general path")
    ap.add_argument("--count", type=int, default=1000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--keep", help="a folder for the programs that differ")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    args = ap.parse_args()
    differ, errors, statements = [], 0, 0
    with tempfile.TemporaryDirectory(prefix="tolvan-diff-") as folder, \
            concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
        work = [pool.submit(check, args, s, folder) for s in range(args.seed, args.seed + args.count)]
        for w in work:
            seed, text, first, second, e = w.result()
            errors += e
            statements += text.count(":") + text.count("\n")
            if first != second:
                differ.append((seed, text, first, second))
    for seed, text, first, second in differ[:5]:
        print("seed %d differs:\n%s" % (seed, text))
        print("  first:  status %s\n%s" % (first[0], first[1].decode("latin-1")))
        print("  second: status %s\n%s" % (second[0], second[1].decode("latin-1")))
    if args.keep:
        os.makedirs(args.keep, exist_ok=True)
        for seed, text, _, _ in differ:
            with open(os.path.join(args.keep, "p%d.bas" % seed), "w") as f:
                f.write(text)
    print("%d programs (seeds %d-%d, %d trapped errors): %d differ" %
          (args.count, args.seed, args.seed + args.count - 1, errors, len(differ)))
    return 1 if differ else 0


if __name__ == "__main__":
    sys.exit(main())
