#!/usr/bin/env python3
"""Checks that the five maps look different at a glance, from their first
frames (DIR/valley.png, compound.png, harbour.png, desert.png, ridge.png):

    check_maps_look.py DIR

- the ground in front of the post has a colour of its own on every map
  (every pair differs by at least 30 over the three channels, of 255);
- the skyline (the first strong edge under the sky, per column, in the part of
  the view no interface covers) differs between every pair by at least 8 rows
  on average;
- the ridge's skyline stands at least 50 rows above those of the flat maps
  (compound, desert, harbour), and the valley's sides above
  its middle, where it opens away from the post (25 rows: the sides the
  view takes in are the valley's lower slopes);
- the harbour's water fills at least a third of the bottom band (the basin
  before the post) and no other map shows water there.
Prints the figures; exit 1 with a line per failed check."""
import itertools
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import png  # noqa: E402

NAMES = ["valley", "compound", "harbour", "desert", "ridge"]
COLUMNS = range(180, 830, 10)  # clear of the buttons on the left and the zoom slider on the right


def median(v):
    v = sorted(v)
    return v[len(v) // 2]


def measure(path):
    _, _, ch, rows = png.read_png(path)

    def px(x, y):
        return png.pixel(rows, ch, x, y)
    acc, k = [0, 0, 0], 0
    for y in range(600, 700, 4):
        for x in range(300, 700, 8):
            acc = [a + b for a, b in zip(acc, px(x, y))]
            k += 1
    ground = [a / k for a in acc]
    skyline = []
    for x in COLUMNS:
        top = 470
        for y in range(182, 470):
            if sum(abs(i - j) for i, j in zip(px(x, y), px(x, y - 2))) > 30:
                top = y
                break
        skyline.append(top)
    water, total = 0, 0
    for y in range(620, 720, 3):
        for x in range(0, 740, 6):
            r, g, b = px(x, y)
            total += 1
            water += b > r + 30 and g > r + 10
    return dict(ground=ground, skyline=skyline, water=water / total)


def main(argv):
    if len(argv) != 2:
        print(__doc__)
        return 2
    m = {n: measure(os.path.join(argv[1], n + ".png")) for n in NAMES}
    fails = []
    for n in NAMES:
        s = m[n]["skyline"]
        print(f"{n}: ground {[round(c) for c in m[n]['ground']]}, skyline median {median(s)} "
              f"(sides {median(s[:12] + s[-12:])}, middle {median(s[27:39])}), water {m[n]['water']:.2f}")
    for a, b in itertools.combinations(NAMES, 2):
        colour = sum(abs(x - y) for x, y in zip(m[a]["ground"], m[b]["ground"]))
        sky = sum(abs(x - y) for x, y in zip(m[a]["skyline"], m[b]["skyline"])) / len(COLUMNS)
        print(f"{a} / {b}: ground colours differ by {colour:.0f}, skylines by {sky:.1f} rows")
        if colour < 30:
            fails.append(f"{a} and {b}: the ground's colours differ by {colour:.0f} (< 30)")
        if sky < 8:
            fails.append(f"{a} and {b}: the skylines differ by {sky:.1f} rows (< 8)")
    ridge = median(m["ridge"]["skyline"])
    for flat in ("compound", "desert", "harbour"):
        if median(m[flat]["skyline"]) - ridge < 50:
            fails.append(f"the ridge's skyline (row {ridge}) is not 50 rows above the {flat}'s "
                         f"({median(m[flat]['skyline'])})")
    v = m["valley"]["skyline"]
    sides, middle = median(v[:12] + v[-12:]), median(v[27:39])
    if middle - sides < 25:
        fails.append(f"the valley's sides (row {sides}) are not 25 rows above its middle ({middle})")
    for n in NAMES:
        wet = m[n]["water"]
        if n == "harbour" and wet < 0.33:
            fails.append(f"the harbour's basin shows water in {wet:.0%} of the bottom band (< 33%)")
        if n != "harbour" and wet > 0.02:
            fails.append(f"the {n} shows water in {wet:.0%} of the bottom band")
    for f in fails:
        print("FAIL: " + f)
    return 1 if fails else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
