#!/usr/bin/env python3
"""Checks the ground of level 1's opening view:

    check_ground.py FRAME.png textured   the grass texture sampled (many colours)
    check_ground.py FRAME.png mean       the grass in its texture's mean colour:
                                         nearly flat, and still green

Standard library only."""
import statistics
import sys

from png import pixel, read_png

# Grass between the left buttons and the weapon, under the banner.
PATCH = (100, 590, 600, 710)


def main():
    path, mode = sys.argv[1], sys.argv[2]
    _, _, ch, rows = read_png(path)
    x0, y0, x1, y1 = PATCH
    px = [pixel(rows, ch, x, y) for y in range(y0, y1, 2) for x in range(x0, x1, 2)]
    mean = tuple(statistics.mean(p[i] for p in px) for i in range(3))
    distinct = len(set(px))
    print(f"{mode}: mean {tuple(round(c) for c in mean)}, {distinct} distinct colours")
    r, g, b = mean
    if not (g > r + 30 and g > b + 60):
        sys.exit(f"the ground is not grass green: {mean}")
    if mode == "textured" and distinct < 500:
        sys.exit(f"only {distinct} colours: the texture is not sampled")
    if mode == "mean" and distinct > 200:
        sys.exit(f"{distinct} colours: the texture is still sampled")


if __name__ == "__main__":
    main()
