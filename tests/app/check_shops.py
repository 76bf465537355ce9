#!/usr/bin/env python3
"""Checks the shops in a 1280x720 window:

    check_shops.py FRAME.png @RIFLE_A @RIFLE_B @LOCKED

RIFLE_A (under $SHOTS) shows the weapon shop on the scoped rifle: its gold
damage bar at level 1, a green UPGRADE button and the orange PLAY; RIFLE_B, a
second later (the backdrop held still), the same card and field with the
rifle turned on its stand. LOCKED
shows the next weapon locked: the orange BUY and no PLAY. FRAME shows the item
shop: the gold mark under the first tab, a white medical kit on a pack and the
orange PLAY. Standard library only."""
import sys

from png import pixel, read_shot

ORANGE, GREEN, GOLD, WHITE = (199, 92, 31), (89, 204, 89), (255, 209, 64), (255, 255, 255)


def load(path):
    _, _, ch, rows = read_shot(path, (1280, 720))
    return ch, rows


def near(got, want, tol=40):
    return all(abs(a - b) <= tol for a, b in zip(got, want))


def changed(a, b, x0, x1, y0, y1):
    """Sampled pixels that differ clearly between two frames in a box."""
    n = 0
    for y in range(y0, y1, 2):
        for x in range(x0, x1, 2):
            if not near(pixel(a[1], a[0], x, y)[:3], pixel(b[1], b[0], x, y)[:3], 30):
                n += 1
    return n


def main():
    frame, rifle_a, rifle_b, locked = (load(p) for p in sys.argv[1:5])
    bad = []

    def want(name, img, x, y, colour, same=True):
        got = pixel(img[1], img[0], x, y)[:3]
        ok = near(got, colour) == same
        print(f"{name} ({x},{y}) {got} {'want' if same else 'not'} {colour} {'ok' if ok else 'WRONG'}")
        if not ok:
            bad.append(name)

    want("damage bar", rifle_a, 235, 235, GOLD)
    want("upgrade", rifle_a, 530, 250, GREEN)
    want("play", rifle_a, 470, 553, ORANGE)
    want("buy", locked, 340, 470, ORANGE)
    want("no play when locked", locked, 470, 553, ORANGE, same=False)
    want("first tab's mark", frame, 380, 241, GOLD)
    want("medical kit", frame, 380, 330, WHITE)
    want("shop's play", frame, 950, 578, ORANGE)
    stand = changed(rifle_a, rifle_b, 780, 1100, 330, 620)
    card = changed(rifle_a, rifle_b, 20, 660, 110, 620)
    field = changed(rifle_a, rifle_b, 700, 1250, 130, 300)
    print(f"a second later: {stand} pixels changed by the stand, {card} on the card, {field} over the field")
    if stand < 100:
        bad.append("the rifle does not turn")
    if card > 20 or field > 20:
        bad.append("more than the rifle changes")
    if bad:
        sys.exit("wrong: " + ", ".join(bad))


if __name__ == "__main__":
    main()
