#!/usr/bin/env python3
"""Checks level 1 in a window of any shape, from two frames of
level_1_start_panel.txt: PANEL (behind the start panel), HUD (just after
START) and PAUSE (the pause panel up). The interface scales so its 1280x720 reference frame fits inside the
window (s = min(W / 1280, H / 720)); this checks, in pixels, that
- the frame has the size asked (WxH) and the 3-D view fills it (no black edge);
- the start panel's dim and the pause panel's shade cover all four corners;
- the HUD's pause button (top left) and kill counter (top right) sit where the
  scale rule puts them, inside the window;
- the frame-rate counter (an opaque dark box with green text, top centre) is
  shown or absent as asked.
Usage: check_layout.py PANEL HUD PAUSE WxH yes|no. Standard library only."""
import sys

from png import read_png

DIM = (0.05 * 255, 0.07 * 255, 0.08 * 255)  # the start panel's colour, alpha 0.75
SHADE = (0.03 * 255, 0.05 * 255, 0.07 * 255)  # the pause panel's shade, alpha 0.78
BUTTON = (0.16 * 255, 0.22 * 255, 0.27 * 255)  # the pause button, alpha 0.95
BUTTON_LIT = tuple(c + (255 - c) * 0.08 * 0.95 for c in BUTTON)  # its upper half, lit (src/platform/ui/button_look.h)
FPS_BOX = (16, 16, 16)


class Frame:
    def __init__(self, path):
        self.w, self.h, self.ch, self.rows = read_png(path)

    def px(self, x, y):  # y from the top
        x, y = int(x), int(y)
        return tuple(self.rows[y][x * self.ch:x * self.ch + 3])


def near(a, b, tol):
    return all(abs(p - q) <= tol for p, q in zip(a, b))


def main():
    panel, hud, pause = Frame(sys.argv[1]), Frame(sys.argv[2]), Frame(sys.argv[3])
    want_w, want_h = (int(v) for v in sys.argv[4].split("x"))
    want_fps = sys.argv[5] == "yes"
    fails = []
    for f, name in ((panel, "panel"), (hud, "hud"), (pause, "pause")):
        if (f.w, f.h) != (want_w, want_h):
            sys.exit(f"{name} frame is {f.w}x{f.h}, not {want_w}x{want_h}")
    w, h = hud.w, hud.h
    s = min(w / 1280, h / 720)
    print(f"{w}x{h}, interface scale {s:.3f}")

    # The view reaches every edge: no black band where the window was not drawn.
    for x, y in ((2, h // 2), (w - 3, h // 2), (w // 2, 2), (w // 2, h - 3), (2, 2), (w - 3, h - 3)):
        if max(hud.px(x, y)) < 12:
            fails.append(f"black at {x},{y}: the 3-D view does not fill the window")

    # The dim covers all four corners: each is the world seen through it.
    for x, y in ((3, 3), (w - 4, 3), (3, h - 4), (w - 4, h - 4)):
        under, seen = hud.px(x, y), panel.px(x, y)
        expect = tuple(0.25 * u + 0.75 * d for u, d in zip(under, DIM))
        print(f"corner {x},{y}: world {under}, behind the panel {seen}, expected about "
              f"{tuple(round(v) for v in expect)}")
        if not near(seen, expect, 24) or sum(seen) > 0.6 * sum(under):
            fails.append(f"corner {x},{y} is not dimmed by the start panel")
        shaded = pause.px(x, y)
        expect = tuple(0.22 * u + 0.78 * d for u, d in zip(under, SHADE))
        if not near(shaded, expect, 24) or sum(shaded) > 0.6 * sum(under):
            fails.append(f"corner {x},{y} is {shaded} under the pause panel, not shaded (about "
                         f"{tuple(round(v) for v in expect)})")

    # The pause button: reference (50, 50) to (126, 126) from the top-left corner.
    x0, x1, y0, y1 = 50 * s, 126 * s, 50 * s, 126 * s
    samples = [(x0 + (x1 - x0) * fx, y0 + (y1 - y0) * fy, colour)
               for fx in (0.12, 0.88) for fy, colour in ((0.12, BUTTON_LIT), (0.88, BUTTON))]
    for x, y, colour in samples:
        c = hud.px(x, y)
        if not near(c, colour, 18):
            fails.append(f"pause button pixel {int(x)},{int(y)} is {c}, not the button colour")
    outside = hud.px(max(x0 - 6 * s, 0), (y0 + y1) / 2)
    if near(outside, BUTTON, 8):
        fails.append("the pause button colour runs past its left edge")
    print(f"pause button at {int(x0)}..{int(x1)} x {int(y0)}..{int(y1)}: {hud.px(*samples[0][:2])}")

    # The kill counter (skull and count): reference 214..60 from the right, 50..100 from the top.
    kx0, kx1, ky0, ky1 = w - 214 * s, w - 60 * s, 50 * s, 100 * s
    if kx0 < 0 or kx1 > w:
        fails.append("the kill counter is placed outside the window")
    white = sum(1 for y in range(int(ky0), int(ky1)) for x in range(int(kx0), int(kx1))
                if min(hud.px(x, y)) > 215)
    print(f"kill counter at {int(kx0)}..{int(kx1)} x {int(ky0)}..{int(ky1)}: {white} white pixels")
    if white < 150 * s * s:
        fails.append("no kill counter drawn at the top right")

    # The frame-rate counter, top centre.
    box = green = 0
    for y in range(0, int(max(48 * s, 30))):
        for x in range(int(w * 0.4), int(w * 0.6)):
            c = hud.px(x, y)
            if near(c, FPS_BOX, 3):
                box += 1
            elif c[1] > 150 and c[1] > c[0] + 50 and c[1] > c[2] + 50:
                green += 1
    print(f"top centre: {box} counter-box pixels, {green} green text pixels")
    shown = box > 200 and green > 10
    if shown != want_fps:
        fails.append("the frame-rate counter is " + ("shown" if shown else "absent") +
                     (", but it should be off by default" if shown else ", but it was turned on"))
    if fails:
        sys.exit("\n".join(fails))


if __name__ == "__main__":
    main()
