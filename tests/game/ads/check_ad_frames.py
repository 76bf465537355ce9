#!/usr/bin/env python3
"""Checks the simulated advertisements a player sees: in $SHOTS/interstitial.png
network V's full-window card (green) with its red SKIP button on a dark cover;
in the last frame the green bottom banner under the pause card. Standard
library only."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app"))
from png import read_png  # noqa: E402

GREEN = (31, 115, 77)
RED = (217, 51, 51)
COVER = (10, 13, 18)


def check(path, specs):
    w, h, ch, rows = read_png(path)
    bad = []
    for (x, y), want in specs:
        got = tuple(rows[y][x * ch + k] for k in range(3))
        ok = all(abs(a - e) <= 40 for a, e in zip(got, want))
        print(f"{os.path.basename(path)} ({x},{y}) {got} want {want} {'ok' if ok else 'WRONG'}")
        if not ok:
            bad.append(f"{os.path.basename(path)}:{x},{y}")
    return bad


def main():
    bad = check(os.path.join(os.environ["SHOTS"], "interstitial.png"),
                [((250, 500), GREEN), ((1000, 560), GREEN), ((1120, 75), RED), ((60, 650), COVER)])
    bad += check(sys.argv[1], [((420, 712), GREEN), ((860, 668), GREEN)])
    if bad:
        sys.exit("wrong colours at " + " ".join(bad))


if __name__ == "__main__":
    main()
