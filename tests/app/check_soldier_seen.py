#!/usr/bin/env python3
"""Checks that the soldier under the cross-hair stands out from what is behind it:

    check_soldier_seen.py WITHOUT.png @WITH.png MIN_HEIGHT MIN_LUMINANCE MIN_COLOUR

WITH is the frame with the aimed soldier, WITHOUT the same frame with it hidden
(a path starting with @ names a screenshot of the script under $SHOTS). The
soldier's pixels are those that differ between the two near the screen centre;
their height is the rows they span; their contrast with the ground, sky or fog
they hide is taken twice, as the mean difference in luminance and as the mean
of the largest channel difference (both 0..255). The second sees a red mark on
a grey haze of like brightness, which luminance alone misses.

Standard library only."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png import pixel, read_png  # noqa: E402

HALF = 160  # the soldier is looked for this many pixels around the centre
NOISE = 10  # a channel must change by more than this to count as the soldier's


def shot(path):
    if path.startswith("@"):
        path = os.path.join(os.environ.get("SHOTS", "."), path[1:])
    return read_png(path)


def luma(rgb):
    r, g, b = rgb
    return 0.299 * r + 0.587 * g + 0.114 * b


def measure(without, with_):
    w, h, ch, rows0 = without
    w1, h1, ch1, rows1 = with_
    if (w, h) != (w1, h1):
        raise ValueError("the two frames differ in size")
    cx, cy = w // 2, h // 2
    ys, lum, col = [], 0.0, 0.0
    for y in range(max(0, cy - HALF), min(h, cy + HALF)):
        for x in range(max(0, cx - HALF), min(w, cx + HALF)):
            a, b = pixel(rows0, ch, x, y), pixel(rows1, ch1, x, y)
            d = max(abs(p - q) for p, q in zip(a, b))
            if d > NOISE:
                ys.append(y)
                lum += abs(luma(a) - luma(b))
                col += d
    if not ys:
        return 0, 0, 0.0, 0.0
    n = len(ys)
    return max(ys) - min(ys) + 1, n, lum / n, col / n


def main(argv):
    if len(argv) != 5:
        print(__doc__)
        return 2
    height, n, lum, col = measure(shot(argv[0]), shot(argv[1]))
    min_height, min_lum, min_col = (float(a) for a in argv[2:5])
    print(f"soldier: {height} px tall, {n} pixels, luminance contrast {lum:.1f}, colour contrast {col:.1f}")
    ok = height >= min_height and lum >= min_lum and col >= min_col
    if not ok:
        print(f"wanted at least {min_height:g} px tall, luminance contrast {min_lum:g}, colour contrast {min_col:g}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
