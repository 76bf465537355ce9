#!/usr/bin/env python3
"""Checks the buttons in their looks (1280x720 frames, y down):

    check_buttons.py PAUSE.png @NORMAL.png @HOVER.png @LAUNCHER.png @PRESSED.png

A path starting with @ names a screenshot of the script under $SHOTS (see
level_1_buttons.txt). In pixels:

- pause, air strike, med kit and weapon switch each show their white icon
  inside the face, and the face around it is clear of it;
- the air strike and med kit counts show on gold-rimmed badges, each with its
  own gold number (1 and 2, the first stock), and the switch's badge shows the
  rockets once the launcher is in hand (hidden before);
- the mouse resting on the air strike button lightens its face and rims it in
  gold; held down, the med kit face is darker; with the mouse gone the air
  strike button is back to normal;
- on the pause card the same looks hold: the mouse on RESTART lightens it and
  rims it in gold, MAIN MENU below it (the same face colour) stays plain.
Standard library only."""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from png import read_shot  # noqa: E402

# Faces and badges, x0, y0, x1, y1 from the top left (tools/ui/make_interface.py's hud()).
PAUSE = (50, 50, 126, 126)
AIR = (70, 232, 166, 328)
MED = (70, 352, 166, 448)
SWITCH = (1104, 182, 1200, 278)
AIR_BADGE = (110, 300, 150, 330)
MED_BADGE = (110, 420, 150, 450)
ROCKETS_BADGE = (1144, 250, 1184, 280)
RESTART = (480, 334, 800, 406)  # the pause card's buttons
MAIN_MENU = (480, 424, 800, 496)


def load(path):
    _, _, ch, rows = read_shot(path, (1280, 720))
    return lambda x, y: tuple(rows[y][x * ch:x * ch + 3])


def box_pixels(box):
    x0, y0, x1, y1 = box
    return [(x, y) for y in range(y0, y1) for x in range(x0, x1)]


def white(p):
    return min(p) > 215


def gold(p):
    r, g, b = p
    return r > 170 and g > 130 and b < 130 and r > b + 60


def mean(px, points):
    return sum(sum(px(x, y)) for x, y in points) / (3.0 * len(points))


def icon_box(face, raised):
    """Where the engine draws a face's icon: square, 62% of the face's side,
    or 52% and moved up by 12% of its height when a badge shares the face."""
    x0, y0, x1, y1 = face
    side = (x1 - x0) * (0.52 if raised else 0.62)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2 - (0.12 * (y1 - y0) if raised else 0)
    return (int(cx - side / 2), int(cy - side / 2), int(cx + side / 2), int(cy + side / 2))


def strip(face):
    """The face's left strip, clear of the icon and the badge."""
    x0, y0, x1, y1 = face
    return box_pixels((x0 + 6, y0 + 8, x0 + 16, y1 - 8))


def rim(face):
    x0, y0, x1, y1 = face
    return [(x0, y) for y in range(y0 + 20, y1 - 20)] + [(x1 - 1, y) for y in range(y0 + 20, y1 - 20)]


def badge_rim(box):
    x0, y0, x1, y1 = box
    return [(x, y) for x in range(x0 + 15, x1 - 15) for y in (y0, y0 + 1, y1 - 2, y1 - 1)]


def number(px, box):
    """The gold pixels of the count, inside the badge's pill and clear of its rim."""
    x0, y0, x1, y1 = box
    return {(x - x0, y - y0) for x, y in box_pixels((x0 + 12, y0 + 5, x1 - 12, y1 - 5)) if gold(px(x, y))}


def main(argv):
    if len(argv) != 5:
        print(__doc__)
        return 2
    pause, normal, hover, launcher, pressed = (load(p) for p in argv)
    ok = True

    def expect(cond, what):
        nonlocal ok
        print(("ok: " if cond else "FAILED: ") + what)
        ok = ok and cond

    for name, face, raised, frame in (("pause", PAUSE, False, normal), ("air strike", AIR, True, normal),
                                      ("med kit", MED, True, normal), ("weapon switch", SWITCH, False, normal),
                                      ("weapon switch (launcher)", SWITCH, True, launcher)):
        on = sum(white(frame(x, y)) for x, y in box_pixels(icon_box(face, raised)))
        off = sum(white(frame(x, y)) for x, y in strip(face))
        expect(on > 100 and off == 0, f"{name} icon: {on} white pixels on it, {off} beside it")

    for name, box, frame in (("air strike", AIR_BADGE, normal), ("med kit", MED_BADGE, normal),
                             ("rockets", ROCKETS_BADGE, launcher)):
        rim_gold = sum(gold(frame(x, y)) for x, y in badge_rim(box))
        digits = number(frame, box)
        expect(rim_gold > 12 and len(digits) > 15,
               f"{name} badge: {rim_gold} gold rim pixels, {len(digits)} pixels of its number")
    air, med = number(normal, AIR_BADGE), number(normal, MED_BADGE)
    expect(len(air ^ med) > 20, f"the two badges show different numbers ({len(air ^ med)} pixels apart)")
    expect(sum(gold(normal(x, y)) for x, y in badge_rim(ROCKETS_BADGE)) == 0,
           "no rockets badge while the rifle is in hand")

    n, h = mean(normal, strip(AIR)), mean(hover, strip(AIR))
    expect(h > n + 12, f"hover lightens the air strike face: {n:.0f} -> {h:.0f}")
    rim_n = sum(gold(normal(x, y)) for x, y in rim(AIR))
    rim_h = sum(gold(hover(x, y)) for x, y in rim(AIR))
    expect(rim_h > 0.6 * len(rim(AIR)) and rim_n == 0, f"hover rims it in gold: {rim_n} -> {rim_h} of {len(rim(AIR))}")
    m = mean(hover, strip(MED))
    expect(abs(m - mean(normal, strip(MED))) < 6, "the med kit button beside it stays as it was")

    n, p = mean(normal, strip(MED)), mean(pressed, strip(MED))
    expect(p < n - 8, f"held down, the med kit face is darker: {n:.0f} -> {p:.0f}")
    n2, p2 = mean(normal, strip(AIR)), mean(pressed, strip(AIR))
    expect(abs(p2 - n2) < 6, f"the air strike button is back to normal once the mouse is gone: {n2:.0f} / {p2:.0f}")

    lit, plain = mean(pause, strip(RESTART)), mean(pause, strip(MAIN_MENU))
    expect(lit > plain + 12, f"on the pause card the hovered RESTART is lighter than MAIN MENU: {lit:.0f} / {plain:.0f}")
    rim_lit = sum(gold(pause(x, y)) for x, y in rim(RESTART))
    rim_plain = sum(gold(pause(x, y)) for x, y in rim(MAIN_MENU))
    expect(rim_lit > 0.6 * len(rim(RESTART)) and rim_plain == 0,
           f"and rimmed in gold: {rim_lit} of {len(rim(RESTART))}, MAIN MENU {rim_plain}")
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
