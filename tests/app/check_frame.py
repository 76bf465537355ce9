#!/usr/bin/env python3
"""Checks that a PNG written by the game is a real frame: not blank, and with
a sky band at the top that differs from the ground band at the bottom.
Standard library only."""
import sys

from png import read_png


def band_mean(rows, channels, width, y0, y1):
    total, n = [0, 0, 0], 0
    for y in range(y0, y1):
        for x in range(width // 4, 3 * width // 4, 7):
            for k in range(3):
                total[k] += rows[y][x * channels + k]
            n += 1
    return [t / n for t in total]


def main():
    w, h, ch, rows = read_png(sys.argv[1])
    colours = {bytes(rows[y][x * ch:x * ch + 3]) for y in range(0, h, 9) for x in range(0, w, 9)}
    sky = band_mean(rows, ch, w, int(h * 0.05), int(h * 0.15))
    ground = band_mean(rows, ch, w, int(h * 0.80), int(h * 0.90))
    gap = sum((a - b) ** 2 for a, b in zip(sky, ground)) ** 0.5
    print(f"{w}x{h}, {len(colours)} sampled colours, sky {[round(v) for v in sky]}, "
          f"ground {[round(v) for v in ground]}, difference {gap:.0f}")
    if len(colours) < 50:
        sys.exit("blank or nearly blank frame")
    if gap < 15:
        sys.exit("no sky/ground contrast: the level did not draw")


if __name__ == "__main__":
    main()
