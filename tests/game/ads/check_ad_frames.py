#!/usr/bin/env python3
"""Checks the simulated advertisements a player sees: in $SHOTS/interstitial.png
network V's full-window card (green) with its red SKIP button on a dark cover;
in the last frame the green bottom banner under the pause card. Standard
library only."""
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "app"))
from png import check_pixels as check  # noqa: E402

GREEN = (31, 115, 77)
RED = (217, 51, 51)
COVER = (10, 13, 18)


def main():
    bad = check(os.path.join(os.environ["SHOTS"], "interstitial.png"),
                [((250, 500), GREEN), ((1000, 560), GREEN), ((1120, 75), RED), ((60, 650), COVER)])
    bad += check(sys.argv[1], [((420, 712), GREEN), ((860, 668), GREEN)])
    if bad:
        sys.exit("wrong colours at " + " ".join(bad))


if __name__ == "__main__":
    main()
