#!/usr/bin/env python3
"""manual_examples.py - runs every example of the manual (doc/manual) and checks what it shows.

Each example becomes a case of runtests.py in a scratch folder: a ```basic block with the
```output block after it is a program case with its whole expected output (and, with
golden=images/N.png, the display compared with that PNG); a ```session block is a transcript of
the prompt; a ```console block is a shell case. So an example that stops being true fails the
suite, and the failure names the manual's file and line.

It also checks that every statement, function and command entry of the reference (the ### entries
of the files named in REFERENCE) holds at least one example that runs, that every keyword of the
tokeniser has an entry with one, and that every message of the error table is in the errors
chapter with its ERR.

Usage: manual_examples.py --tolvan BIN [--manual DIR]
"""

import argparse
import os
import re
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SOURCE = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(SOURCE, "tools"))
import manual  # noqa: E402

# The chapters whose ### entries each document one keyword and so must each show one run.
REFERENCE = ("statements", "functions", "commands")


def write_case(folder, index, example, manual_dir):
    path, line, kind, options, body, expected, expected_options, typed = example
    stem = "ex%04d" % index
    if kind == "basic":
        program = list(body)
        opts = dict(o.split("=", 1) for o in options.split() if "=" in o)
        if "headless" in options.split():
            program.append("REM display: headless")
        if "golden" in opts:
            program.append("REM display: golden")
            shutil.copy(os.path.join(manual_dir, opts["golden"]), os.path.join(folder, stem + ".png"))
        with open(os.path.join(folder, stem + ".bas"), "w", encoding="utf-8") as f:
            f.write("\n".join(program) + "\n")
        if typed is not None:
            with open(os.path.join(folder, stem + ".in"), "w", encoding="utf-8") as f:
                f.write("".join(l + "\n" for l in typed))
        # Tolvan's characters are bytes: an output block's characters up to 255 stand for those
        # bytes (Latin-1, as CHR$ gives them); a block with others is taken as UTF-8.
        text = "".join(l + "\n" for l in expected)
        try:
            data = text.encode("latin-1")
        except UnicodeEncodeError:
            data = text.encode("utf-8")
        with open(os.path.join(folder, stem + ".out"), "wb") as f:
            f.write(data)
        status = dict(o.split("=", 1) for o in expected_options.split() if "=" in o).get("status")
        if status is not None:
            with open(os.path.join(folder, stem + ".status"), "w") as f:
                f.write(status + "\n")
    elif kind == "session":
        with open(os.path.join(folder, stem + ".txt"), "w", encoding="utf-8") as f:
            f.write("\n".join(body) + "\n")
    elif kind == "console":
        script = []
        for l in body:
            if l.startswith("$ "):
                script.append(l[2:])
            else:
                script.append("#> " + l if l else "#>")
        with open(os.path.join(folder, stem + ".sh"), "w", encoding="utf-8") as f:
            f.write("\n".join(script) + "\n")
    return stem, f"{os.path.relpath(path, SOURCE)}:{line}"


def coverage_problems(manual_dir):
    problems = []
    for entry in manual.read_manual(manual_dir):
        chapter = os.path.splitext(entry.source)[0].split("-", 1)[-1]
        if entry.level != 3 or chapter not in REFERENCE:
            continue
        if not any(kind in ("basic", "session", "console")
                   for kind, _, _, _ in manual.blocks(entry.lines)):
            problems.append(f"{entry.source}:{entry.line}: the entry '{entry.title}' has no example that runs")
    return problems


def keyword_problems(manual_dir):
    """Every keyword of the tokeniser's table has an entry of its own, with an example that runs."""
    with open(os.path.join(SOURCE, "src", "program", "tokens.cpp"), encoding="latin-1") as f:
        keywords = sorted(set(re.findall(r'kw\("([^"]+)"', f.read())))
    def norm(name):
        return re.sub(r"[\s(#]", "", name.upper())
    shown = set()
    for entry in manual.read_manual(manual_dir):
        if entry.level >= 2 and any(kind in ("basic", "session", "console")
                                    for kind, _, _, _ in manual.blocks(entry.all_lines())):
            shown.update(norm(key) for key in entry.keys)
    return [f"the keyword {k} has no entry with an example that runs (a ### heading or a help: key)"
            for k in keywords if norm(k) not in shown]


def error_table_problems(manual_dir):
    """Every message of the interpreter's error table is in the errors chapter, with its ERR."""
    with open(os.path.join(SOURCE, "src", "core", "errors.cpp"), encoding="latin-1") as f:
        table = re.findall(r'\{(\d+), (\d), (\d+), "((?:[^"\\]|\\.)*)"\}', f.read())
    chapter = [p for p in manual.manual_files(manual_dir) if p.endswith("-errors.md")]
    if not chapter:
        return ["the manual has no errors chapter (NN-errors.md)"]
    with open(chapter[0], encoding="utf-8") as f:
        text = f.read()
    problems = []
    for number, kind, err, message in table:
        if number == "0":
            continue
        message = message.replace('\\"', '"').replace("\\\\", "\\")
        message = re.sub(r"%[0-9]*[sc]", "<name>", message)
        message = re.sub(r"%[0-9]*[dx]", "<n>", message).replace("|", "\\|")
        if f"| {err} |" not in text or f"| {message} |" not in text:
            problems.append(f"{os.path.basename(chapter[0])}: error {number} (ERR {err}) "
                            f"'{message}' is not in the table")
    return problems


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--tolvan", required=True)
    parser.add_argument("--manual", default=os.path.join(SOURCE, "doc", "manual"))
    args = parser.parse_args()
    examples = manual.examples(args.manual)
    problems = coverage_problems(args.manual) + keyword_problems(args.manual) + \
        error_table_problems(args.manual)
    with tempfile.TemporaryDirectory() as folder:
        where = {}
        for index, example in enumerate(examples, 1):
            stem, origin = write_case(folder, index, example, args.manual)
            where[stem] = origin
        run = subprocess.run([sys.executable, os.path.join(HERE, "runtests.py"), "--tolvan",
                              args.tolvan, folder], capture_output=True, text=True,
                             encoding="latin-1")
        # Name the manual's file and line instead of the scratch case.
        def origin(match):
            line = f", line {match.group(3)} of the example" if match.group(3) else ""
            return where.get(match.group(1), match.group(1)) + line
        for line in (run.stdout + run.stderr).splitlines():
            line = re.sub(r"(ex\d{4})\.[a-z]+(:(\d+))?", origin, line.replace(folder + "/", ""))
            print(line)
    for problem in problems:
        print(problem)
    print(f"{len(examples)} examples of the manual run; {len(problems)} problems with its coverage")
    return 1 if run.returncode != 0 or problems else 0


if __name__ == "__main__":
    sys.exit(main())
