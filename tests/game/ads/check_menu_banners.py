#!/usr/bin/env python3
"""Checks the main menu's banners a player sees (the last frame):

    check_menu_banners.py FRAME desktop|android

both: network V's green banner at the bottom centre; desktop: the advertisement
panel's house picture (the harbour's dusk) on its dark face; android: the
native banner's orange call to action in its place. Standard library only."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app"))
from png import read_png  # noqa: E402

GREEN = (31, 115, 77)
DUSK = (84, 52, 90)
FACE = (27, 36, 32)
ORANGE = (199, 92, 31)

PANEL = {
    "desktop": [((1060, 590), DUSK), ((1225, 588), DUSK), ((1120, 680), FACE)],
    "android": [((1120, 680), ORANGE), ((1180, 690), ORANGE)],
}


def main(frame, platform):
    w, h, ch, rows = read_png(frame)
    bad = []
    for (x, y), want in [((450, 712), GREEN), ((830, 668), GREEN)] + PANEL[platform]:
        got = tuple(rows[y][x * ch + k] for k in range(3))
        ok = all(abs(a - e) <= 40 for a, e in zip(got, want))
        print(f"({x},{y}) {got} want {want} {'ok' if ok else 'WRONG'}")
        if not ok:
            bad.append(f"{x},{y}")
    if bad:
        sys.exit(f"{platform}: wrong colours at " + " ".join(bad))


if __name__ == "__main__":
    main(sys.argv[1], sys.argv[2])
