#!/usr/bin/env python3
"""Checks the HUD's game-controller prompts in a 1280x720 frame:

    check_pad_prompts.py FRAME.png @BEFORE

FRAME (the pad in use) shows a dark glyph beside each HUD control (START by
the pause button, B by AIR, X by MED, Y by the weapon switch, LB RB over the
zoom slider, RT on FIRE, LT by SCOPE), with light letters in each and the
face buttons' letters in their colours (B red, X blue, Y yellow). BEFORE
(under $SHOTS: the level started with the mouse) shows none of them where
they stand over the sky and field. Standard library only."""
import sys

from png import pixel, read_shot

W, H = 1280, 720
# name: (anchor, position, size) as the interface places them (the anchor's corner).
GLYPHS = {
    "START": ("top_left", (46, -132), (84, 26)),
    "B": ("left", (172, 110), (30, 30)),
    "X": ("left", (172, -10), (30, 30)),
    "Y": ("right", (-138, 168), (30, 30)),
    "LB RB": ("right", (-170, 72), (88, 26)),
    "RT": ("bottom_right", (-222, 234), (44, 28)),
    "LT": ("bottom_right", (-424, 98), (44, 28)),
}
OVER_THE_FIELD = ("START", "B", "X", "Y", "LB RB")  # not over a button or the weapon
FACE = {"B": lambda r, g, b: r > 150 and g < 110 and b < 110,
        "X": lambda r, g, b: b > 150 and r < 130,
        "Y": lambda r, g, b: r > 150 and g > 120 and b < 110}


def box(anchor, pos, size):
    (x, y), (w, h) = pos, size
    if anchor == "top_left":
        return x, -y, x + w, -y + h
    if anchor == "left":
        return x, H / 2 - y - h / 2, x + w, H / 2 - y + h / 2
    if anchor == "right":
        return W + x - w, H / 2 - y - h / 2, W + x, H / 2 - y + h / 2
    return W + x - w, H - y - h, W + x, H - y  # bottom_right


def pixels(rows, ch, rect, inset=3):
    x0, y0, x1, y1 = (int(v) for v in rect)
    return [pixel(rows, ch, x, y) for y in range(y0 + inset, y1 - inset) for x in range(x0 + inset, x1 - inset)]


def load(path):
    _, _, ch, rows = read_shot(path, (W, H))
    return ch, rows


def dark(p):
    return max(p) < 50


def main(frame, before):
    fails = []
    ch, rows = load(frame)
    for name, place in GLYPHS.items():
        px = pixels(rows, ch, box(*place))
        shade = sum(dark(p) for p in px) / len(px)
        letters = sum(max(p) > 150 for p in px)
        if shade < 0.4 or letters < 6:
            fails.append(f"{name}: {shade:.0%} dark, {letters} letter pixels: no glyph")
        if name in FACE and sum(FACE[name](*p[:3]) for p in px) < 6:
            fails.append(f"{name}: its letter is not in its colour")
    ch, rows = load(before)
    for name in OVER_THE_FIELD:
        px = pixels(rows, ch, box(*GLYPHS[name]))
        shade = sum(dark(p) for p in px) / len(px)
        if shade > 0.1:
            fails.append(f"{name}: {shade:.0%} dark before the pad was used")
    if fails:
        sys.exit("; ".join(fails))
    print("pad prompts: all seven beside their controls with the pad in use, none before")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit("usage: check_pad_prompts.py FRAME.png @BEFORE")
    main(sys.argv[1], sys.argv[2])
