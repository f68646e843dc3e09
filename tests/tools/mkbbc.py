#!/usr/bin/env python3
"""mkbbc.py - builds program files in the dialect's tokenised format, for the loader's tests.

    mkbbc.py IN OUT [--cut N] [--poke OFFSET=BYTE ...] [--no-end]

IN is a text program with a line number on every line ("10 PRINT X"). Each line is tokenised
with the tables below: keywords (longest match at an upper-case letter) become their token bytes,
numbers after GOTO, GOSUB, THEN, ELSE and RESTORE become 0x8d line-number items, strings and the
text after REM and DATA are kept as they are. The file is 0x0d, then per line the number (high
byte, low byte), the length counted from the 0x0d to the end of the text, the text, and finally
0x0d 0xff.

--cut N drops the last N bytes (a truncated file); --poke OFFSET=BYTE overwrites one byte
(offsets and bytes in decimal or 0x hex); --no-end leaves out the closing 0x0d 0xff.
"""

import argparse
import re
import sys

ONEBYTE = {
    0x7F: "OTHERWISE", 0x80: "AND", 0x81: "DIV", 0x82: "EOR", 0x83: "MOD", 0x84: "OR", 0x85: "ERROR",
    0x86: "LINE", 0x87: "OFF", 0x88: "STEP", 0x89: "SPC", 0x8A: "TAB(", 0x8B: "ELSE", 0x8C: "THEN",
    0x8E: "OPENIN", 0x8F: "PTR", 0x90: "PAGE", 0x91: "TIME", 0x92: "LOMEM", 0x93: "HIMEM", 0x94: "ABS",
    0x95: "ACS", 0x96: "ADVAL", 0x97: "ASC", 0x98: "ASN", 0x99: "ATN", 0x9A: "BGET", 0x9B: "COS",
    0x9C: "COUNT", 0x9D: "DEG", 0x9E: "ERL", 0x9F: "ERR", 0xA0: "EVAL", 0xA1: "EXP", 0xA2: "EXT",
    0xA3: "FALSE", 0xA4: "FN", 0xA5: "GET", 0xA6: "INKEY", 0xA7: "INSTR(", 0xA8: "INT", 0xA9: "LEN",
    0xAA: "LN", 0xAB: "LOG", 0xAC: "NOT", 0xAD: "OPENUP", 0xAE: "OPENOUT", 0xAF: "PI", 0xB0: "POINT(",
    0xB1: "POS", 0xB2: "RAD", 0xB3: "RND", 0xB4: "SGN", 0xB5: "SIN", 0xB6: "SQR", 0xB7: "TAN",
    0xB8: "TO", 0xB9: "TRUE", 0xBA: "USR", 0xBB: "VAL", 0xBC: "VPOS", 0xBD: "CHR$", 0xBE: "GET$",
    0xBF: "INKEY$", 0xC0: "LEFT$(", 0xC1: "MID$(", 0xC2: "RIGHT$(", 0xC3: "STR$", 0xC4: "STRING$(",
    0xC5: "EOF", 0xC9: "WHEN", 0xCA: "OF", 0xCB: "ENDCASE", 0xCC: "ELSE", 0xCD: "ENDIF",
    0xCE: "ENDWHILE", 0xCF: "PTR", 0xD0: "PAGE", 0xD1: "TIME", 0xD2: "LOMEM", 0xD3: "HIMEM",
    0xD4: "SOUND", 0xD5: "BPUT", 0xD6: "CALL", 0xD7: "CHAIN", 0xD8: "CLEAR", 0xD9: "CLOSE",
    0xDA: "CLG", 0xDB: "CLS", 0xDC: "DATA", 0xDD: "DEF", 0xDE: "DIM", 0xDF: "DRAW", 0xE0: "END",
    0xE1: "ENDPROC", 0xE2: "ENVELOPE", 0xE3: "FOR", 0xE4: "GOSUB", 0xE5: "GOTO", 0xE6: "GCOL",
    0xE7: "IF", 0xE8: "INPUT", 0xE9: "LET", 0xEA: "LOCAL", 0xEB: "MODE", 0xEC: "MOVE", 0xED: "NEXT",
    0xEE: "ON", 0xEF: "VDU", 0xF0: "PLOT", 0xF1: "PRINT", 0xF2: "PROC", 0xF3: "READ", 0xF4: "REM",
    0xF5: "REPEAT", 0xF6: "REPORT", 0xF7: "RESTORE", 0xF8: "RETURN", 0xF9: "RUN", 0xFA: "STOP",
    0xFB: "COLOUR", 0xFC: "TRACE", 0xFD: "UNTIL", 0xFE: "WIDTH", 0xFF: "OSCLI",
}
OTHER = ["SUM", "BEAT"]                                              # after 0xc6
COMMANDS = ["APPEND", "AUTO", "CRUNCH", "DELETE", "EDIT", "HELP", "LIST", "LOAD", "LVAR", "NEW",
            "OLD", "RENUMBER", "SAVE", "TEXTLOAD", "TEXTSAVE", "TWIN", "TWINO", "INSTALL"]   # 0xc7
STATEMENTS = ["CASE", "CIRCLE", "FILL", "ORIGIN", "POINT", "RECTANGLE", "SWAP", "WHILE", "WAIT",
              "MOUSE", "QUIT", "SYS", "INSTALL", "LIBRARY", "TINT", "ELLIPSE", "BEATS", "TEMPO",
              "VOICES", "VOICE", "STEREO", "OVERLAY"]                 # 0xc8

LINENUM_AFTER = {"GOTO", "GOSUB", "THEN", "ELSE", "RESTORE"}


def keyword_bytes():
    table = {}
    for byte, name in sorted(ONEBYTE.items()):
        table.setdefault(name, bytes([byte]))
    for prefix, names in ((0xC6, OTHER), (0xC7, COMMANDS), (0xC8, STATEMENTS)):
        for i, name in enumerate(names):
            table.setdefault(name, bytes([prefix, 0x8E + i]))
    return table


KEYWORDS = keyword_bytes()
BY_LENGTH = sorted(KEYWORDS, key=len, reverse=True)


def encode_linenum(n):
    low, high = n & 0xFF, (n >> 8) & 0xFF
    b0 = (((low & 0xC0) >> 2) | ((high & 0xC0) >> 4)) ^ 0x54
    return bytes([0x8D, b0, (low & 0x3F) | 0x40, (high & 0x3F) | 0x40])


def tokenise(body):
    out = bytearray()
    i = 0
    linenum_mode = False
    while i < len(body):
        c = body[i]
        if c == '"':
            j = body.find('"', i + 1)
            j = len(body) if j < 0 else j + 1
            out += body[i:j].encode("latin-1")
            i = j
            linenum_mode = False
        elif c.isupper():
            name = next((k for k in BY_LENGTH if body.startswith(k, i)), None)
            if name is None:
                m = re.match(r"[A-Za-z0-9_`]*[$%]?", body[i:])
                out += m.group(0).encode("latin-1")
                i += len(m.group(0))
                linenum_mode = False
                continue
            out += KEYWORDS[name]
            i += len(name)
            if name in ("REM", "DATA"):
                out += body[i:].encode("latin-1")
                break
            linenum_mode = name in LINENUM_AFTER
        elif c.isdigit() and linenum_mode:
            m = re.match(r"\d+", body[i:])
            out += encode_linenum(int(m.group(0)))
            i += len(m.group(0))
        else:
            if c.isalpha() or c.isdigit():
                m = re.match(r"[A-Za-z0-9_`.]*[$%]?", body[i:])
                out += m.group(0).encode("latin-1")
                i += len(m.group(0))
                linenum_mode = False
                continue
            out += c.encode("latin-1")
            i += 1
            if c not in " ,":
                linenum_mode = False
    return bytes(out)


def build(text, with_end=True):
    data = bytearray()
    for raw in text.splitlines():
        if not raw.strip():
            continue
        m = re.match(r"\s*(\d+)(.*)$", raw)
        if not m:
            sys.exit(f"mkbbc: line without a number: {raw!r}")
        number, body = int(m.group(1)), tokenise(m.group(2))
        if len(body) + 4 > 255:
            sys.exit(f"mkbbc: line {number} is too long for the format")
        data += bytes([0x0D, number >> 8, number & 0xFF, len(body) + 4]) + body
    if with_end:
        data += b"\x0d\xff"
    return bytes(data)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("input")
    ap.add_argument("output")
    ap.add_argument("--cut", type=int, default=0)
    ap.add_argument("--poke", action="append", default=[])
    ap.add_argument("--no-end", action="store_true")
    args = ap.parse_args()
    with open(args.input, encoding="latin-1") as f:
        data = bytearray(build(f.read(), not args.no_end))
    if args.cut:
        del data[-args.cut:]
    for poke in args.poke:
        offset, value = (int(x, 0) for x in poke.split("="))
        data[offset] = value
    with open(args.output, "wb") as f:
        f.write(data)


if __name__ == "__main__":
    main()
