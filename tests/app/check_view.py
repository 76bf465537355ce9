#!/usr/bin/env python3
"""Checks what a windowed frame shows:

    check_view.py FRAME.png golden   the golden bullet large near the middle
    check_view.py FRAME.png flash    the screen's edges red, its middle not

Standard library only."""
import sys

from png import pixel, read_png


def share(rows, ch, box, test):
    """The share of pixels in box (x0, y0, x1, y1) that pass `test`, sampled every 4th."""
    x0, y0, x1, y1 = box
    hits = n = 0
    for y in range(y0, y1, 4):
        for x in range(x0, x1, 4):
            hits += test(pixel(rows, ch, x, y))
            n += 1
    return hits / max(n, 1)


def golden(rgb):
    r, g, b = rgb
    return r > 120 and g > 80 and b < 0.6 * g and r - b > 70


def red(rgb):
    r, g, b = rgb
    return r > 110 and r > 1.6 * g and r > 1.6 * b


def main():
    w, h, ch, rows = read_png(sys.argv[1])
    mode = sys.argv[2]
    if mode == "golden":
        # The bullet sits a little below the middle; nothing gold is there in the player's own view.
        centre = share(rows, ch, (w * 2 // 5, h // 2, w * 3 // 5, h * 7 // 10), golden)
        print(f"{w}x{h}: gold in the middle {centre:.2f}")
        if centre < 0.2:
            sys.exit("no golden bullet near the middle of the view")
    elif mode == "flash":
        edges = share(rows, ch, (0, h // 3, w // 20, h * 2 // 3), red)  # left edge, below the HUD
        edges = min(edges, share(rows, ch, (w - w // 20, h // 3, w, h * 2 // 3), red))
        middle = share(rows, ch, (w * 2 // 5, h * 2 // 5, w * 3 // 5, h * 3 // 5), red)
        print(f"{w}x{h}: red at the edges {edges:.2f}, in the middle {middle:.2f}")
        if edges < 0.5 or middle > 0.1:
            sys.exit("no red flash at the edges, or one over the aim")
    else:
        sys.exit("mode must be golden or flash")


if __name__ == "__main__":
    main()
