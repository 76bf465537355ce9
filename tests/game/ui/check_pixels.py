#!/usr/bin/env python3
"""Checks colours of a frame the game wrote: each argument "X,Y,R,G,B" names a
pixel (from the top left) and the colour it must be within 40 per channel.
Standard library only."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app"))
from png import read_png  # noqa: E402


def main():
    w, h, ch, rows = read_png(sys.argv[1])
    bad = []
    for spec in sys.argv[2:]:
        x, y, r, g, b = (int(v) for v in spec.split(","))
        got = tuple(rows[y][x * ch + k] for k in range(3))
        ok = all(abs(a - e) <= 40 for a, e in zip(got, (r, g, b)))
        print(f"({x},{y}) {got} want {(r, g, b)} {'ok' if ok else 'WRONG'}")
        if not ok:
            bad.append(spec)
    if bad:
        sys.exit("wrong colours at " + " ".join(bad))


if __name__ == "__main__":
    main()
