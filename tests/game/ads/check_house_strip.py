#!/usr/bin/env python3
"""Checks the house banner strip a player sees at the bottom of the main menu:
in $SHOTS/strip_a.png the helicopter game's blue sky on the strip's picture,
in the last frame the harbour game's dusk, with the strip's dark face and the
orange MORE GAMES button in both. Standard library only."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app"))
from png import check_pixels as check  # noqa: E402

SKY = (52, 120, 204)
DUSK = (90, 55, 90)
FACE = (18, 24, 30)
ORANGE = (214, 120, 70)


def main():
    common = [((290, 690), FACE), ((780, 690), ORANGE)]
    bad = check(os.path.join(os.environ["SHOTS"], "strip_a.png"), [((345, 652), SKY)] + common)
    bad += check(sys.argv[1], [((345, 652), DUSK)] + common)
    if bad:
        sys.exit("wrong colours at " + " ".join(bad))


if __name__ == "__main__":
    main()
