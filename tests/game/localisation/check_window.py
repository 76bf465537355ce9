#!/usr/bin/env python3
"""Checks the frame of localisation_window: every caption box has white ink
(its text was drawn) and none spills over its box's left or right edge.
    check_window.py FRAME.png
Standard library only."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app"))
from png import read_png  # noqa: E402

# (row, caption, centre x, centre y from the top, width, height), as the fixture places them.
BOXES = [(row, cap, 640 + x, 360 - y, w, 84)
         for row, y in (("arabic", 200), ("japanese", 40), ("russian", -120))
         for cap, x, w in (("completed", -300, 500), ("coins", 320, 460))]


def main():
    w, h, ch, rows = read_png(sys.argv[1])

    def ink(x, y):
        return all(rows[y][x * ch + k] > 200 for k in range(3))

    bad = []
    for row, cap, cx, cy, bw, bh in BOXES:
        left, right, top = cx - bw // 2, cx + bw // 2, cy - bh // 2
        inside = sum(ink(x, y) for y in range(top, top + bh) for x in range(left, right))
        spill = sum(ink(x, y) for y in range(top, top + bh)
                    for x in list(range(left - 12, left - 1)) + list(range(right + 2, right + 12)))
        print(f"{row}/{cap}: {inside} ink pixels inside, {spill} beside")
        if inside < 150:
            bad.append(f"{row}/{cap} shows no text")
        if spill:
            bad.append(f"{row}/{cap} runs over its box")
    if bad:
        sys.exit("; ".join(bad))


if __name__ == "__main__":
    main()
