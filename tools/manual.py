#!/usr/bin/env python3
"""manual.py - reads Tolvan's manual (doc/manual/*.md) and turns it into what is built from it.

    manual.py cpp  MANUAL_DIR OUT.cpp    the entries as C++ data, for HELP at the prompt
    manual.py man  MANUAL_DIR OUT.7      the tolvan-basic(7) manual page
    manual.py list MANUAL_DIR            the entries' titles and HELP keys, one a line

The manual is Markdown of a small, fixed kind, so that it can be read as it is, shown by HELP
and turned into a manual page without any other tool:
- Files are read in the order of their names (01-tour.md, 02-...).
- "# Title" starts a chapter; "## Title" and "### Title" start entries. A title may name several
  things, split by ", " ("### INPUT, INPUT LINE"); each is a key for HELP. A line
  "<!-- help: MODE 7, TELETEXT -->" right after a heading adds keys.
- Paragraphs, "- " lists, "| a | b |" tables, `code` and **bold** inline.
- Fenced blocks. Their first word says what they are:
    ```syntax     how a statement is written (shown, not run)
    ```text       any other text that is shown and not run
    ```basic      a program (line numbers optional), run by the suite; the ```output block
                  after it is its whole expected output. "```basic golden=images/N.png" also
                  compares the display at the end with that PNG beside the manual's files;
                  "```basic headless" runs it with the display kept in memory.
    ```input      between a basic block and its output: the lines the program reads
    ```output     expected output; "```output status=1" when the run ends with status 1
    ```session    a transcript of the prompt: lines "> " are typed, the others are shown
    ```console    shell commands ("$ " lines, run by bash with tolvan on PATH) and their output
"""

import os
import re
import sys

HEADING = re.compile(r"^(#{1,3}) (.+?)\s*$")
HELP_KEYS = re.compile(r"^<!--\s*help:\s*(.*?)\s*-->\s*$")
FENCE = re.compile(r"^```(\S*)\s*(.*?)\s*$")


class Entry:
    def __init__(self, level, title, source, line):
        self.level, self.title, self.source, self.line = level, title, source, line
        self.keys = [key.strip() for key in title.split(", ") if key.strip()]
        self.lines = []          # the body, up to the next heading of any level
        self.children = []       # the entries under this one (### under ##)

    def all_lines(self):
        """The body with the subentries' headings and bodies: what HELP shows."""
        out = list(self.lines)
        for child in self.children:
            out += ["", "#" * child.level + " " + child.title] + child.all_lines()
        return out


def manual_files(folder):
    return sorted(os.path.join(folder, name) for name in os.listdir(folder) if name.endswith(".md"))


def read_manual(folder):
    """The chapters and entries of the manual, in order."""
    entries = []
    for path in manual_files(folder):
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        current, parent, fenced = None, None, False
        for number, line in enumerate(lines, 1):
            if line.startswith("```"):
                fenced = not fenced
            heading = None if fenced else HEADING.match(line)
            if heading:
                level = len(heading.group(1))
                current = Entry(level, heading.group(2), os.path.basename(path), number)
                entries.append(current)
                if level == 2:
                    parent = current
                elif level == 3 and parent is not None:
                    parent.children.append(current)
                else:
                    parent = None
                continue
            keys = HELP_KEYS.match(line)
            if keys and current is not None and not any(l.strip() for l in current.lines):
                current.keys += [key.strip() for key in keys.group(1).split(",") if key.strip()]
                continue
            if current is not None:
                current.lines.append(line)
    return entries


def blocks(lines):
    """The fenced blocks of some lines: (kind, options, body, line index of the fence)."""
    out, i = [], 0
    while i < len(lines):
        fence = FENCE.match(lines[i])
        if not fence:
            i += 1
            continue
        start, i = i, i + 1
        body = []
        while i < len(lines) and not lines[i].startswith("```"):
            body.append(lines[i])
            i += 1
        out.append((fence.group(1), fence.group(2), body, start))
        i += 1
    return out


def examples(folder):
    """Every example that runs: (file, line, kind, options, body, expected, expected options,
    the lines given as standard input or None)."""
    found = []
    for path in manual_files(folder):
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        listed = blocks(lines)
        for n, (kind, options, body, start) in enumerate(listed):
            if kind == "basic":
                after = listed[n + 1] if n + 1 < len(listed) else None
                typed = None
                if after is not None and after[0] == "input":
                    typed = after[2]
                    after = listed[n + 2] if n + 2 < len(listed) else None
                if after is None or after[0] != "output":
                    raise SystemExit(f"{path}:{start + 1}: a basic example needs an output block after it")
                found.append((path, start + 1, kind, options, body, after[2], after[1], typed))
            elif kind in ("session", "console"):
                found.append((path, start + 1, kind, options, body, None, "", None))
    return found


# ---- plain text, for HELP ----

def plain_inline(text):
    text = re.sub(r"\*\*(.+?)\*\*", r"\1", text)
    text = re.sub(r"`([^`]+)`", r"\1", text)
    return text


def to_plain(entry):
    out = [entry.title, "=" * len(entry.title)]
    fenced = False
    for line in entry.all_lines():
        if line.startswith("```"):
            if not fenced and FENCE.match(line).group(1) == "output":
                out.append("  Output:")
            fenced = not fenced
            continue
        if fenced:
            out.append("    " + line)
            continue
        heading = HEADING.match(line)
        if heading:
            out.append(heading.group(2))
            out.append("-" * len(heading.group(2)))
            continue
        if HELP_KEYS.match(line):
            continue
        out.append(plain_inline(line))
    while out and not out[-1].strip():
        out.pop()
    return "\n".join(out)


def cpp_string(text):
    data = text.encode("utf-8")
    pieces, piece = [], ""
    for byte in data:
        ch = chr(byte)
        if ch == "\\":
            piece += "\\\\"
        elif ch == '"':
            piece += '\\"'
        elif ch == "\n":
            piece += "\\n"
            pieces.append(piece)
            piece = ""
        elif 32 <= byte < 127:
            piece += ch
        else:
            piece += "\\%03o" % byte
    pieces.append(piece)
    return "\n        ".join('"' + p + '"' for p in pieces if p != "") or '""'


def write_cpp(folder, out_path):
    entries = [e for e in read_manual(folder) if e.level >= 2]
    rows = []
    for e in entries:
        keys = "|".join(e.keys)
        rows.append("    {%s,\n        %s}," % (cpp_string(keys), cpp_string(to_plain(e))))
    text = ("// Generated from doc/manual by tools/manual.py: the manual's entries for HELP.\n"
            "#include \"program/help.h\"\n\n"
            "const manual_entry manual_entries[] = {\n" + "\n".join(rows) + "\n};\n"
            "const unsigned manual_entry_count = %d;\n" % len(rows))
    write_if_changed(out_path, text)


# ---- the manual page ----

def roff_escape(text):
    text = text.replace("\\", "\\e").replace("-", "\\-")
    return text


def roff_inline(text):
    text = roff_escape(text)
    text = re.sub(r"\*\*(.+?)\*\*", r"\\fB\1\\fR", text)
    text = re.sub(r"`([^`]+)`", r"\\fB\1\\fR", text)
    return text


def roff_line(text):
    """A text line that roff will not take as a request."""
    if text.startswith(".") or text.startswith("'"):
        return "\\&" + text
    return text


def write_man(folder, out_path):
    out = ['.TH TOLVAN\\-BASIC 7 "2027" "Tolvan" "Tolvan Manual"',
           ".SH NAME", "tolvan\\-basic \\- the BBC BASIC V dialect of Tolvan: a reference"]
    for path in manual_files(folder):
        with open(path, encoding="utf-8") as f:
            lines = f.read().split("\n")
        fenced = False
        para = []

        def flush():
            if para:
                out.append(".PP")
                out.extend(roff_line(roff_inline(l)) for l in para)
                para.clear()

        i = 0
        while i < len(lines):
            line = lines[i]
            i += 1
            if line.startswith("```"):
                flush()
                if not fenced:
                    kind = FENCE.match(line).group(1)
                    out.append(".PP")
                    if kind == "output":
                        out.append("Output:")
                    out += [".RS 4", ".nf"]
                else:
                    out += [".fi", ".RE"]
                fenced = not fenced
                continue
            if fenced:
                out.append(roff_line(roff_escape(line)))
                continue
            heading = HEADING.match(line)
            if heading:
                flush()
                level = len(heading.group(1))
                title = roff_escape(heading.group(2))
                out.append('.SH "%s"' % title.upper() if level == 1 else '.SS "%s"' % title)
                continue
            if HELP_KEYS.match(line):
                continue
            if not line.strip():
                flush()
                continue
            if line.startswith("- "):
                flush()
                item = [line[2:]]
                while i < len(lines) and lines[i].startswith("  ") and lines[i].strip():
                    item.append(lines[i].strip())
                    i += 1
                out.append(".IP \\(bu 2")
                out.extend(roff_line(roff_inline(l)) for l in item)
                continue
            if line.startswith("|"):
                flush()
                table = [line]
                while i < len(lines) and lines[i].startswith("|"):
                    table.append(lines[i])
                    i += 1
                out += [".PP", ".nf"]
                for row in table:
                    cells = [c.strip() for c in row.strip().strip("|").split("|")]
                    if all(re.fullmatch(r":?-+:?", c) for c in cells):
                        continue
                    out.append(roff_line(roff_inline("  ".join(cells))))
                out.append(".fi")
                continue
            para.append(line.strip())
        flush()
    out += [".SH SEE ALSO", ".BR tolvan (1)"]
    write_if_changed(out_path, "\n".join(out) + "\n")


def write_if_changed(path, text):
    try:
        with open(path, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(text)


def main(argv):
    if len(argv) >= 3 and argv[1] == "cpp" and len(argv) == 4:
        write_cpp(argv[2], argv[3])
    elif len(argv) == 4 and argv[1] == "man":
        write_man(argv[2], argv[3])
    elif len(argv) == 3 and argv[1] == "list":
        for e in read_manual(argv[2]):
            print("  " * (e.level - 1) + e.title + ("   [" + ", ".join(e.keys) + "]" if e.level > 1 else ""))
    else:
        sys.stderr.write(__doc__)
        return 2
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
