#!/usr/bin/env python3
"""Checks the HUD in a windowed frame:

    check_hud.py FRAME.png scoped WxH   the scope up in a WxH window: a round lens
                                        (clear inside, black just outside it on the
                                        diagonals and in the corners) with health,
                                        kills and ammunition drawn over it
    check_hud.py FRAME.png hit @SHOT    SHOT (under $SHOTS) shows the hit marker's
                                        white diagonal strokes at the middle; FRAME
                                        shows the red hit-direction arrow on the
                                        right of its ring (the shooter off to the right)

Positions follow the interface's scale rule, s = min(W / 1280, H / 720).
Standard library only."""
import math
import sys

from png import pixel, read_shot


def load(path):
    return read_shot(path)


def black(rgb):
    return max(rgb) < 24


def white(rgb):
    return min(rgb) > 205


def red(rgb):
    r, g, b = rgb
    return r > 150 and g < 110 and b < 110


def count(rows, ch, box, test):
    x0, y0, x1, y1 = (int(v) for v in box)
    return sum(test(pixel(rows, ch, x, y)) for y in range(y0, y1) for x in range(x0, x1))


def scoped(path, size):
    w, h, ch, rows = load(path)
    want = tuple(int(v) for v in size.split("x"))
    if (w, h) != want:
        sys.exit(f"frame is {w}x{h}, not {size}")
    s = min(w / 1280, h / 720)
    cx, cy = w / 2, h / 2
    r = 0.97 * min(w, h) / 2  # the lens's edge (a square as tall as the window here)
    fails = []
    px = lambda x, y: pixel(rows, ch, int(x), int(y))  # noqa: E731
    # The window's corners: black fill (the pause button sits inside the top-left one).
    for x, y in ((2, h * 0.55), (2, h - 3), (w - 3, 2), (w / 2 - r * 0.95, h - 3)):
        if not black(px(x, y)):
            fails.append(f"{int(x)},{int(y)} is {px(x, y)}, not black outside the lens")
    # Round: just outside the lens on the left diagonals is black, just inside is the view.
    for deg in (135, 225):
        dx, dy = math.cos(math.radians(deg)), math.sin(math.radians(deg))
        out = px(cx + dx * r * 1.04, cy + dy * r * 1.04)
        inside = px(cx + dx * r * 0.75, cy + dy * r * 0.75)
        print(f"diagonal {deg}: outside {out}, inside {inside}")
        if not black(out):
            fails.append(f"the view shows outside the lens at {deg} degrees: not round")
        if max(inside) < 70:
            fails.append(f"the lens is dark inside at {deg} degrees")
    # The clear middle: a ring of samples between the reticle's lines.
    ring = [px(cx + math.cos(math.radians(a)) * r * 0.5, cy + math.sin(math.radians(a)) * r * 0.5)
            for a in range(20, 360, 45)]
    dark = sum(max(c) < 70 for c in ring)
    print(f"{w}x{h}: lens radius {r:.0f}, {dark} of {len(ring)} middle samples dark")
    if dark > 1:
        fails.append("the middle of the lens is not clear")
    # The HUD over the scope: white digits of health (top left), kills (top right), ammunition.
    boxes = {"health": (200 * s, 50 * s, 310 * s, 100 * s),
             "kills": (w - 160 * s, 50 * s, w - 60 * s, 100 * s),
             "ammo": (w - 455 * s, h - 294 * s, w - 285 * s, h - 250 * s)}
    for name, box in boxes.items():
        n = count(rows, ch, box, white)
        print(f"{name}: {n} white pixels")
        if n < 40 * s * s:
            fails.append(f"no {name} readout drawn over the scope")
    return fails


def hit(frame, shot):
    fails = []
    w, h, ch, rows = load(shot)
    cx, cy = w // 2, h // 2
    pts = [(cx + sx * d, cy + sy * d) for d in range(10, 21) for sx in (-1, 1) for sy in (-1, 1)]
    n = sum(white(pixel(rows, ch, x, y)) for x, y in pts)
    print(f"hit marker: {n} of {len(pts)} diagonal pixels white")
    if n < 0.6 * len(pts):
        fails.append("no hit marker at the middle")
    w, h, ch, rows = load(frame)
    # Only red that came with the arrow counts: the frame before it ($SHOTS/before.png)
    # may hold red already (the soldiers' warm rim, the cross-hair).
    _, _, bch, brows = load("@before.png")
    s = min(w / 1280, h / 720)
    cx, cy = w / 2, h / 2

    def new_red(box):
        x0, y0, x1, y1 = (int(v) for v in box)
        return sum(red(pixel(rows, ch, x, y)) and not red(pixel(brows, bch, x, y))
                   for y in range(y0, y1) for x in range(x0, x1))

    right = new_red((cx + 120 * s, cy - 100 * s, cx + 260 * s, cy + 100 * s))
    left = new_red((cx - 260 * s, cy - 100 * s, cx - 120 * s, cy + 100 * s))
    print(f"hit direction: {right} red pixels right of the middle, {left} left")
    if right < 150 * s * s or left > right / 4:
        fails.append("no arrow on the right of the ring")
    return fails


def main(argv):
    if len(argv) != 3 or argv[1] not in ("scoped", "hit"):
        print(__doc__)
        return 2
    fails = scoped(argv[0], argv[2]) if argv[1] == "scoped" else hit(argv[0], argv[2])
    if fails:
        print("\n".join(fails))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
