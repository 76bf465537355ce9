#!/usr/bin/env python3
"""Checks the pad's focus ring on the main menu in a 1280x720 window:

    check_pad_focus.py FRAME.png @ON_PLAY

ON_PLAY (under $SHOTS) has the gold ring around PLAY and none around
LANGUAGES; FRAME, after one press down, has it around LANGUAGES and no longer
around PLAY. The ring runs just outside the button's face on all four sides.
Standard library only."""
import sys

from png import pixel, read_shot

RING = (255, 219, 77)
# The buttons' faces in window pixels (x0, y0, x1, y1; y down).
PLAY = (450, 272, 830, 368)
LANGUAGES = (525, 396, 755, 464)


def load(path):
    _, _, ch, rows = read_shot(path, (1280, 720))
    return lambda x, y: pixel(rows, ch, x, y)[:3]


def ring_coloured(rgb):
    return all(abs(a - b) <= 25 for a, b in zip(rgb, RING))


def ringed(at, box):
    """Share of the points along the four sides with ring colour just outside the face."""
    x0, y0, x1, y1 = box
    hits = total = 0
    for x in range(x0 + 20, x1 - 20, 4):
        for band in (range(y0 - 8, y0 - 1), range(y1 + 1, y1 + 8)):
            total += 1
            hits += any(ring_coloured(at(x, y)) for y in band)
    for y in range(y0 + 15, y1 - 15, 4):
        for band in (range(x0 - 8, x0 - 1), range(x1 + 1, x1 + 8)):
            total += 1
            hits += any(ring_coloured(at(x, y)) for x in band)
    return hits / total


def main(frame, on_play):
    fails = []
    for name, at, focused, other in (("first touch", load(on_play), PLAY, LANGUAGES),
                                     ("after a press down", load(frame), LANGUAGES, PLAY)):
        share, stray = ringed(at, focused), ringed(at, other)
        print(f"{name}: ring around the focused button {share:.2f}, around the other {stray:.2f}")
        if share < 0.9:
            fails.append(f"{name}: no ring around the focused button ({share:.2f})")
        if stray > 0.1:
            fails.append(f"{name}: a ring around a button without the focus ({stray:.2f})")
    for f in fails:
        print(f)
    return 1 if fails else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
