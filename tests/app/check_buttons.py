#!/usr/bin/env python3
"""Checks the HUD's buttons in their looks (1280x720 frames, y down):

    check_buttons.py PRESSED.png @NORMAL.png @HOVER.png

A path starting with @ names a screenshot of the script under $SHOTS.
NORMAL shows the buttons as they start, HOVER has the mouse resting on the
air strike button, PRESSED has the med kit button held down.

- the air strike button shows its aeroplane: white pixels in the upper middle
  of its face, none near its left edge, and a gold-rimmed count badge below;
- hover lights the air strike face and rims it in gold;
- pressed darkens the med kit face."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png import read_png  # noqa: E402

AIR = (70, 232, 166, 328)  # x0, y0, x1, y1
MED = (70, 352, 166, 448)


def load(path):
    if path.startswith("@"):
        path = os.path.join(os.environ.get("SHOTS", "."), path[1:])
    w, h, ch, rows = read_png(path)
    return lambda x, y: tuple(rows[y][x * ch:x * ch + 3])


def pixels(px, box):
    x0, y0, x1, y1 = box
    return [px(x, y) for y in range(y0, y1) for x in range(x0, x1)]


def white(p):
    return min(p) > 215


def gold(p):
    r, g, b = p
    return r > 170 and g > 130 and b < 130 and r > b + 60


def mean(ps):
    return sum(sum(p) for p in ps) / (3.0 * len(ps))


def face(button):
    """The face's left strip, clear of the icon and the badge."""
    x0, y0, x1, y1 = button
    return (x0 + 6, y0 + 8, x0 + 20, y1 - 8)


def rim(button):
    x0, y0, x1, y1 = button
    return [(x0, y) for y in range(y0 + 20, y1 - 20)] + [(x1 - 1, y) for y in range(y0 + 20, y1 - 20)]


def main(argv):
    if len(argv) != 3:
        print(__doc__)
        return 2
    pressed, normal, hover = (load(p) for p in argv)
    ok = True

    def expect(cond, what):
        nonlocal ok
        print(("ok: " if cond else "FAILED: ") + what)
        ok = ok and cond

    icon = sum(white(p) for p in pixels(normal, (93, 243, 143, 293)))
    stray = sum(white(p) for p in pixels(normal, face(AIR)))
    expect(icon > 150 and stray == 0, f"air strike icon: {icon} white pixels on it, {stray} off it")
    badge_rim = sum(gold(p) for p in pixels(normal, (106, 296, 154, 334)))
    expect(badge_rim > 40, f"air strike count badge: {badge_rim} gold rim pixels")
    n, h = mean(pixels(normal, face(AIR))), mean(pixels(hover, face(AIR)))
    expect(h > n + 12, f"hover lightens the face: {n:.0f} -> {h:.0f}")
    rim_n = sum(gold(normal(x, y)) for x, y in rim(AIR))
    rim_h = sum(gold(hover(x, y)) for x, y in rim(AIR))
    expect(rim_h > 0.6 * len(rim(AIR)) and rim_n == 0, f"hover rims it in gold: {rim_n} -> {rim_h} of {len(rim(AIR))}")
    n, p = mean(pixels(normal, face(MED))), mean(pixels(pressed, face(MED)))
    expect(p < n - 8, f"pressed darkens the face: {n:.0f} -> {p:.0f}")
    n2 = mean(pixels(normal, face(AIR)))
    p2 = mean(pixels(pressed, face(AIR)))
    expect(abs(p2 - n2) < 6, f"the air strike button is back to normal once the pointer leaves: {n2:.0f} / {p2:.0f}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
