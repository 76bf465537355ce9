#!/usr/bin/env python3
"""Checks the main menu in a 1280x720 window:

    check_menu.py FRAME.png @MENU_A @MENU_B @STARTUP

STARTUP shows the game's title in gold above the consent dialog and its
orange accept button.

MENU_A (under $SHOTS) shows the gold title, the orange PLAY button and the
gold coin of the balance over the backdrop; MENU_B, three seconds later, the
same panel over a backdrop that has turned. FRAME shows the level list: level
1's button open at the centre, level 2's locked beside it. Standard library only."""
import os
import sys

from png import pixel, read_png  # noqa: F401


class Frame:
    def __init__(self, path):
        if path.startswith("@"):
            path = os.path.join(os.environ.get("SHOTS", "."), path[1:])
        w, h, self.ch, self.rows = read_png(path)
        if (w, h) != (1280, 720):
            sys.exit(f"{path} is {w}x{h}, not 1280x720")

    def at(self, x, y):
        return pixel(self.rows, self.ch, x, y)[:3]


def load(path):
    return Frame(path)


def near(rgb, want, tol=40):
    return all(abs(a - b) <= tol for a, b in zip(rgb, want))


def count(img, box, test):
    x0, y0, x1, y1 = box
    return sum(1 for y in range(y0, y1, 2) for x in range(x0, x1, 2) if test(img.at(x, y)))


def gold(rgb):
    r, g, b = rgb
    return r > 200 and g > 150 and b < 110


def main(frame, a, b, startup):
    fails = []
    menu_a, menu_b, levels, first = load(a), load(b), load(frame), load(startup)
    orange = (199, 92, 31)
    if count(first, (410, 150, 870, 230), gold) < 400:
        fails.append("no gold title on the start-up screen")
    if not near(first.at(520, 590), orange):
        fails.append(f"no orange accept button at (520, 590): {first.at(520, 590)}")
    if not near(menu_a.at(520, 290), orange):
        fails.append(f"PLAY is not orange at (520, 290): {menu_a.at(520, 290)}")
    if count(menu_a, (410, 110, 870, 210), gold) < 400:
        fails.append("no gold title at the top")
    if not gold(menu_a.at(1007, 78)):
        fails.append(f"no gold coin at (1007, 78): {menu_a.at(1007, 78)}")
    # Left of the panel, where only the backdrop shows, the view has moved.
    box = (0, 240, 250, 400)
    diff = 0
    for y in range(box[1], box[3], 2):
        for x in range(box[0], box[2], 2):
            pa, pb = menu_a.at(x, y), menu_b.at(x, y)
            diff += sum(abs(p - q) for p, q in zip(pa, pb)) > 30
    if diff < 50:
        fails.append(f"the backdrop did not turn ({diff} pixels changed)")
    if not near(levels.at(575, 320), (41, 56, 69), 25):
        fails.append(f"level 1 is not an open button at (575, 320): {levels.at(575, 320)}")
    if not near(levels.at(755, 320), (26, 28, 31), 25):
        fails.append(f"level 2 is not locked at (755, 320): {levels.at(755, 320)}")
    if fails:
        print("\n".join(fails))
        return 1
    print(f"ok: start-up title and consent, menu panel, turning backdrop ({diff} pixels changed), level list locks")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:5]))
