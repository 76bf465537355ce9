#!/usr/bin/env python3
"""Checks the frame after the main menu's SHARE in a 1280x720 window: the
notice at the top centre is up, with its caption drawn in white.

    check_share_notice.py FRAME.png

Standard library only."""
import sys

from png import pixel, read_png


def main(frame):
    w, h, ch, rows = read_png(frame)
    if (w, h) != (1280, 720):
        sys.exit(f"{frame} is {w}x{h}, not 1280x720")
    # The notice: 640 x 56, its top 150 below the window's, centred.
    box = (330, 152, 950, 204)
    ink = sum(1 for y in range(box[1], box[3]) for x in range(box[0], box[2])
              if min(pixel(rows, ch, x, y)[:3]) > 200)
    dark = sum(1 for x in range(box[0], box[2], 4) if max(pixel(rows, ch, x, box[1] + 2)[:3]) < 90)
    if ink < 300 or dark < 60:
        print(f"no share notice at the top: {ink} ink pixels, {dark} dark pixels along its top")
        return 1
    print(f"ok: the share notice is drawn ({ink} ink pixels)")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
