#!/usr/bin/env python3
"""Checks the cross-hair drawn at the centre of a frame:

    check_crosshair.py FRAME.png red|green [OTHER.png red|green ...]

A path starting with @ names a screenshot of the script under $SHOTS.

The arms of the cross-hair leave the centre open; the pixels on the arms
(8 to 26 pixels above, below, left and right of the centre at 1280x720) must
be mostly of the named tint, and the centre dot too."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png import read_png  # noqa: E402


def tinted(px, want):
    r, g, b = px
    if want == "red":
        return r > 150 and g < 90 and b < 90
    return g > 120 and g > r + 40 and g > b + 40


def check(path, want):
    if path.startswith("@"):
        path = os.path.join(os.environ.get("SHOTS", "."), path[1:])
    w, h, ch, rows = read_png(path)
    cx, cy = w // 2, h // 2
    points = [(cx, cy)]
    for d in range(11, 25, 2):
        points += [(cx + d, cy), (cx - d, cy), (cx, cy + d), (cx, cy - d)]
    hits = sum(tinted(tuple(rows[y][x * ch:x * ch + 3]), want) for x, y in points)
    print(f"{os.path.basename(path)}: {hits} of {len(points)} cross-hair pixels {want}")
    return hits >= 0.8 * len(points)


def main(argv):
    pairs = list(zip(argv[0::2], argv[1::2]))
    if not pairs or len(argv) % 2:
        print(__doc__)
        return 2
    return 0 if all([check(p, want) for p, want in pairs]) else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
