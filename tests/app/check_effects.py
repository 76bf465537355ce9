#!/usr/bin/env python3
"""Checks the effects a player sees, against a frame taken before them:

A path starting with @ names a screenshot of the script under $SHOTS.

    check_effects.py FRAME.png shot SHOT.png BEFORE.png
        SHOT shows a muzzle flash and a tracer between the muzzle (lower right
        of the view) and the aim, which BEFORE does not
    check_effects.py FRAME.png blast BEFORE.png
        FRAME shows fire over the field, blasts tens of pixels across

Standard library only."""
import sys

from png import pixel, read_shot


def load(path):
    """A PNG; a path starting with @ names a screenshot of the script under $SHOTS."""
    return read_shot(path)


def warm(rgb):
    """Flame and tracer colours: red and green high, blue low."""
    r, g, b = rgb
    return r > 190 and g > 110 and r - b > 90


def new_warm(now, before, box):
    """Pixels in box (x0, y0, x1, y1) that are warm now and were not before."""
    (w, h, ch, rows), (_, _, chb, rows_b) = now, before
    x0, y0, x1, y1 = box
    found = []
    for y in range(y0, y1):
        for x in range(x0, x1):
            if warm(pixel(rows, ch, x, y)) and not warm(pixel(rows_b, chb, x, y)):
                found.append((x, y))
    return found


def main():
    frame = load(sys.argv[1])
    w, h = frame[0], frame[1]
    mode = sys.argv[2]
    if mode == "shot":
        shot, before = load(sys.argv[3]), load(sys.argv[4])
        # Between the aim at the middle and the muzzle at the lower right, below the field's soldiers.
        found = new_warm(shot, before, (w // 2 - w // 40, h * 2 // 3, w * 5 // 8, h * 4 // 5))
        span = (max(x for x, _ in found) - min(x for x, _ in found)) if found else 0
        print(f"{w}x{h}: {len(found)} new flame-coloured pixels by the muzzle, spanning {span} px")
        if len(found) < 60:
            sys.exit("no muzzle flash or tracer on the shot")
        if span < w // 32:
            sys.exit("a spot but no tracer running from the muzzle toward the aim")
    elif mode == "blast":
        before = load(sys.argv[3])
        # The field from the horizon down, where the soldiers stand.
        found = new_warm(frame, before, (0, h * 2 // 5, w, h * 3 // 4))
        print(f"{w}x{h}: {len(found)} new flame-coloured pixels over the field")
        if len(found) < 3000:
            sys.exit("the blasts are too small to read at their distance")
    else:
        sys.exit("mode must be shot or blast")


if __name__ == "__main__":
    main()
