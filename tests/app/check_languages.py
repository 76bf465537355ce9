#!/usr/bin/env python3
"""Checks the main menu and the results panels in three languages, 1280x720:

    check_languages.py FRAME.png @menu_5.png @win_5.png @menu_9.png @fail_9.png @menu_4.png @win_4.png

Each caption box (a button or a title) holds drawn text (white, gold or red
ink), and no caption spills over its button: the strips just inside a
button's left and right edges carry no ink. FRAME (the last frame) is the
Russian victory panel again. Standard library only."""
import os
import sys

from png import pixel, read_shot

# (name, x0, y0, x1, y1) in window pixels from the top left, as the generators place them.
MENU_BUTTONS = [("play", 450, 272, 830, 368),
                ("settings", 275, 396, 505, 464), ("language", 525, 396, 755, 464), ("shop", 775, 396, 1005, 464),
                ("more_games", 155, 492, 390, 548), ("rate", 400, 492, 635, 548), ("share", 645, 492, 880, 548),
                ("privacy", 890, 492, 1125, 548), ("exit", 90, 614, 230, 670), ("offers", 110, 50, 290, 106)]
MENU_TEXTS = [("tagline", 340, 205, 940, 238)]
WIN_BUTTONS = [("double", 360, 398, 620, 462), ("next", 480, 475, 800, 545), ("menu", 330, 540, 440, 590),
               ("rate", 840, 540, 950, 590)]
WIN_TEXTS = [("title", 320, 145, 960, 195), ("kills", 400, 255, 700, 285), ("reward", 400, 305, 700, 335)]
FAIL_BUTTONS = [("retry", 480, 275, 800, 345), ("shop", 360, 418, 620, 482), ("menu", 330, 540, 440, 590)]
FAIL_TEXTS = [("title", 320, 145, 960, 195), ("line", 340, 225, 940, 255)]
SCREENS = {"menu": (MENU_BUTTONS, MENU_TEXTS), "win": (WIN_BUTTONS, WIN_TEXTS), "fail": (FAIL_BUTTONS, FAIL_TEXTS)}


def white(rgb):
    return min(rgb[:3]) > 200


def ink(rgb):
    """Captions are white; titles may be gold or red."""
    r, g, b = rgb[:3]
    return white(rgb) or (r > 200 and g > 150 and b < 110) or (r > 180 and g < 70 and b < 70)


def load(path):
    _, _, ch, rows = read_shot(path, (1280, 720))
    return os.path.basename(path.lstrip("@")), lambda x, y: pixel(rows, ch, x, y)


def count(at, x0, y0, x1, y1, test=ink):
    return sum(1 for y in range(y0, y1) for x in range(x0, x1) if test(at(x, y)))


def check(name, at, fails):
    buttons, texts = SCREENS[name.split("_")[0]]
    for cap, x0, y0, x1, y1, test in [(*b, white) for b in buttons] + [(*t, ink) for t in texts]:
        inside = count(at, x0, y0, x1, y1, test)
        if inside < 60:
            fails.append(f"{name}: {cap} shows no text ({inside} ink pixels)")
    for cap, x0, y0, x1, y1 in buttons:
        # The middle rows of the strips 2 to 5 pixels inside the side edges.
        ym0, ym1 = y0 + (y1 - y0) // 4, y1 - (y1 - y0) // 4
        spill = count(at, x0 + 2, ym0, x0 + 6, ym1, white) + count(at, x1 - 6, ym0, x1 - 2, ym1, white)
        if spill:
            fails.append(f"{name}: the caption of {cap} runs over its button ({spill} ink pixels at its sides)")


def main(frame, *shots):
    fails = []
    for shot in shots:
        name, at = load(shot)
        check(name.rsplit(".", 1)[0], at, fails)
    _, last = load(frame)
    check("win_4", last, fails)
    if fails:
        print("\n".join(fails))
        return 1
    print(f"ok: {len(shots) + 1} frames, every caption drawn inside its box")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
