#!/usr/bin/env python3
"""wav_check.py - listens to a WAV file as a person would and checks it against expectations.

Usage: wav_check.py FILE [--raw] [--trim] [--side mix|left|right] CHECK...
--raw reads FILE as bare 16-bit stereo samples at 48000 a second (what SDL's disk audio driver
writes); --trim drops the silence before the first sound, so that times count from it.
Each CHECK is a few words (quote each as one argument):
    notes F@S+L F@S+L ...   the sounds heard, in order: a note of F Hz (or "noise") starting S
                            seconds into the file and lasting L seconds; silence between them.
                            The pitch must be within 1 %, start and length within 1/20 s.
    tone T F [SHARE]        at T seconds at least SHARE (default 0.1) of the power of 0.1 s of
                            sound is at F Hz (a pure tone gives about 0.67)
    notone T F [SHARE]      ... and less than SHARE
    rise A B                the loudness grows from A to B seconds (by 12 dB or more, never
                            falling by more than 1 dB from one 20 ms window to the next)
    fall A B                the loudness falls from A to B seconds, likewise
    silent A B              nothing is heard from A to B seconds
    louder T1 T2 DB         the sound at T1 is DB decibels (at least) louder than at T2
    length L                the file lasts L seconds (within 1/20 s)
    shorter L               the file lasts less than L seconds
Prints "ok" when every check holds, else what was expected and what was heard, and exits 1.
Plain Python only: no third-party packages.
"""

import math
import struct
import sys
import wave

TOLERANCE = 0.05          # seconds, for starts and lengths
PITCH_TOLERANCE = 0.01    # relative
WINDOW = 0.005            # seconds: the loudness is measured in windows this long
SILENCE = 1e-3            # RMS (of full scale) below which a window is silent
GAP = 0.02                # silence this long separates two sounds


def read(path, side, raw):
    if raw:
        with open(path, "rb") as f:
            data = f.read()
        data = data[:len(data) // 4 * 4]
        rate, channels, width = 48000, 2, 2
    else:
        with wave.open(path, "rb") as w:
            rate, channels, width = w.getframerate(), w.getnchannels(), w.getsampwidth()
            data = w.readframes(w.getnframes())
    if width != 2:
        raise SystemExit("not 16-bit PCM")
    values = struct.unpack("<%dh" % (len(data) // 2), data)
    if channels == 1:
        samples = values
    elif side == "left":
        samples = values[0::channels]
    elif side == "right":
        samples = values[1::channels]
    else:
        samples = [(a + b) / 2 for a, b in zip(values[0::channels], values[1::channels])]
    return rate, [s / 32768.0 for s in samples]


def rms(samples, a, b):
    a, b = max(a, 0), min(b, len(samples))
    if b <= a:
        return 0.0
    return math.sqrt(sum(s * s for s in samples[a:b]) / (b - a))


def db(x):
    return 20 * math.log10(x) if x > 0 else -200.0


def segments(rate, samples):
    """The sounds heard: (start, end) in seconds, split by GAP of silence."""
    n = int(rate * WINDOW)
    loud = [rms(samples, i, i + n) > SILENCE for i in range(0, len(samples), n)]
    found, start, quiet = [], None, 0
    gap_windows = int(GAP / WINDOW)
    for k, on in enumerate(loud + [False] * (gap_windows + 1)):
        if on:
            if start is None:
                start = k
            quiet = 0
        elif start is not None:
            quiet += 1
            if quiet >= gap_windows:
                found.append((start * WINDOW, (k - quiet + 1) * WINDOW))
                start, quiet = None, 0
    return found


def pitch(rate, samples, start, end):
    """The frequency from the rising zero crossings of the middle of a sound (interpolated)."""
    a = int((start + (end - start) * 0.1) * rate)
    b = int((end - (end - start) * 0.1) * rate)
    crossings = []
    for i in range(a + 1, b):
        s0, s1 = samples[i - 1], samples[i]
        if s0 < 0 <= s1:
            crossings.append(i - 1 + (-s0) / (s1 - s0))
    if len(crossings) < 3:
        return 0.0
    return (len(crossings) - 1) * rate / (crossings[-1] - crossings[0])


def strength(rate, samples, t, f):
    """The share of the sound's power at f Hz over 0.1 s from t (Goertzel, Hann window)."""
    n = int(rate * 0.1)
    a = int(t * rate)
    block = samples[a:a + n]
    if len(block) < n:
        return 0.0
    w = [0.5 - 0.5 * math.cos(2 * math.pi * i / (n - 1)) for i in range(n)]
    x = [s * h for s, h in zip(block, w)]
    k = 2 * math.cos(2 * math.pi * f / rate)
    s1 = s2 = 0.0
    for v in x:
        s1, s2 = v + k * s1 - s2, s1
    power = s1 * s1 + s2 * s2 - k * s1 * s2
    total = sum(v * v for v in x) * n / 2
    return power / total if total > 0 else 0.0


def level(rate, samples, t):
    n = int(rate * 0.02)
    a = int(t * rate)
    return db(rms(samples, a, a + n))


def main():
    args = sys.argv[1:]
    if not args:
        raise SystemExit(__doc__)
    path, side, raw, trim = args.pop(0), "mix", False, False
    while args and args[0].startswith("--"):
        option = args.pop(0)
        if option == "--side":
            side = args.pop(0)
        elif option == "--raw":
            raw = True
        elif option == "--trim":
            trim = True
        else:
            raise SystemExit("unknown option: " + option)
    rate, samples = read(path, side, raw)
    if trim:
        heard = segments(rate, samples)
        if heard:
            samples = samples[int(heard[0][0] * rate):]
    failures = []
    for check in args:
        words = check.split()
        kind = words[0]
        if kind == "notes":
            heard = segments(rate, samples)
            wanted = []
            for item in words[1:]:
                f, rest = item.split("@")
                s, l = rest.split("+")
                wanted.append((f, float(s), float(l)))
            described = ", ".join(
                "%.1f@%.3f+%.3f" % (pitch(rate, samples, a, b), a, b - a) for a, b in heard)
            if len(heard) != len(wanted):
                failures.append("%s: heard %d sounds: %s" % (check, len(heard), described))
                continue
            for (f, s, l), (a, b) in zip(wanted, heard):
                bad = abs(a - s) > TOLERANCE or abs((b - a) - l) > TOLERANCE
                if f != "noise":
                    p = pitch(rate, samples, a, b)
                    bad = bad or abs(p - float(f)) > PITCH_TOLERANCE * float(f)
                if bad:
                    failures.append("%s: heard %s" % (check, described))
                    break
        elif kind in ("tone", "notone"):
            t, f = float(words[1]), float(words[2])
            least = float(words[3]) if len(words) > 3 else 0.1
            share = strength(rate, samples, t, f)
            if (kind == "tone") != (share >= least):
                failures.append("%s: %.3f of the power is at %g Hz" % (check, share, f))
        elif kind in ("rise", "fall"):
            a, b = float(words[1]), float(words[2])
            levels = [level(rate, samples, a + i * 0.02) for i in range(int((b - a) / 0.02))]
            sign = 1 if kind == "rise" else -1
            steady = all(sign * (y - x) > -1.0 for x, y in zip(levels, levels[1:]))
            if not steady or sign * (levels[-1] - levels[0]) < 12:
                failures.append("%s: levels %s" % (check, " ".join("%.0f" % v for v in levels)))
        elif kind == "silent":
            a, b = float(words[1]), float(words[2])
            r = rms(samples, int(a * rate), int(b * rate))
            if r > SILENCE:
                failures.append("%s: heard %.1f dB" % (check, db(r)))
        elif kind == "louder":
            t1, t2, d = float(words[1]), float(words[2]), float(words[3])
            l1, l2 = level(rate, samples, t1), level(rate, samples, t2)
            if l1 - l2 < d:
                failures.append("%s: %.1f dB and %.1f dB" % (check, l1, l2))
        elif kind == "length":
            length = len(samples) / rate
            if abs(length - float(words[1])) > TOLERANCE:
                failures.append("%s: the file lasts %.3f s" % (check, length))
        elif kind == "shorter":
            length = len(samples) / rate
            if length >= float(words[1]):
                failures.append("%s: the file lasts %.3f s" % (check, length))
        else:
            raise SystemExit("unknown check: " + check)
    if failures:
        print("\n".join(failures))
        sys.exit(1)
    print("ok")


if __name__ == "__main__":
    main()
