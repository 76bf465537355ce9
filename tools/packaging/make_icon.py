#!/usr/bin/env python3
"""Draws the program's icon: a rifle scope's view with its reticle, over a
steel rim. Writes the hicolor icon theme files under packaging/icons/:

    hicolor/scalable/apps/longshot.svg     the drawing itself
    hicolor/NxN/apps/longshot.png          16 to 256 pixels, the same drawing
                                           rasterised here (4x4 samples a pixel)

    tools/packaging/make_icon.py            # write the files
    tools/packaging/make_icon.py --check    # exit 1 when a written file is out of date

Plain Python (zlib for the PNG), so the icon needs nothing beyond the build's
own tools. At small sizes the reticle's lines keep at least one pixel.
"""

import math
import os
import struct
import sys
import zlib

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
OUT = os.path.join(ROOT, "packaging", "icons", "hicolor")
SIZES = [16, 24, 32, 48, 64, 128, 256]
SAMPLES = 4

# The drawing, in units where the icon spans -1 .. 1 (y up).
RIM_OUTER, RIM_INNER, LENS = 0.97, 0.86, 0.80
HORIZON = -0.12
POST_START = 0.42       # the thick posts end this far from the centre
THIN, THICK, DOT = 0.024, 0.085, 0.075

RIM = (0x4a, 0x57, 0x5f)
RIM_EDGE = (0x1a, 0x22, 0x27)
SKY_TOP, SKY_LOW = (0x6e, 0x9c, 0xbd), (0xc3, 0xd8, 0xe2)
GROUND_HIGH, GROUND_LOW = (0x6f, 0x7b, 0x3e), (0x3b, 0x46, 0x22)
INK = (0x12, 0x14, 0x16)
RED = (0xe2, 0x36, 0x24)


def mix(a, b, t):
    t = min(max(t, 0.0), 1.0)
    return tuple(a[i] + (b[i] - a[i]) * t for i in range(3))


def colour_at(x, y, size):
    """(r, g, b, alpha) of the drawing at (x, y), alpha 0 or 1."""
    r = math.hypot(x, y)
    if r > RIM_OUTER:
        return (0, 0, 0, 0.0)
    if r > RIM_INNER:
        # A lit steel rim, brighter at the top.
        edge = r > RIM_OUTER - 0.03 or r < RIM_INNER + 0.02
        return (*mix(RIM, (0x8c, 0x9a, 0xa2), (y + 1) / 2.5), 1.0) if not edge else (*RIM_EDGE, 1.0)
    if r > LENS:
        return (*RIM_EDGE, 1.0)
    # The reticle: thin cross hairs, thick posts from the edge, a red centre dot.
    pixel = 2.0 / size
    thin = max(THIN, 1.1 * pixel) / 2
    thick = max(THICK, 1.6 * pixel) / 2
    if r < max(DOT, 1.5 * pixel):
        return (*RED, 1.0)
    if abs(x) < thin or abs(y) < thin:
        return (*INK, 1.0)
    if (abs(x) < thick and abs(y) > POST_START) or (abs(y) < thick and abs(x) > POST_START):
        return (*INK, 1.0)
    # The view through the lens: sky over a field, darker toward the lens's edge.
    if y > HORIZON:
        c = mix(SKY_LOW, SKY_TOP, (y - HORIZON) / (LENS - HORIZON))
    else:
        c = mix(GROUND_HIGH, GROUND_LOW, (HORIZON - y) / (LENS + HORIZON))
    shade = 1.0 - 0.35 * (r / LENS) ** 3
    return (c[0] * shade, c[1] * shade, c[2] * shade, 1.0)


def render(size):
    rows = []
    for py in range(size):
        row = bytearray()
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = ((px + (sx + 0.5) / SAMPLES) / size) * 2 - 1
                    y = 1 - ((py + (sy + 0.5) / SAMPLES) / size) * 2
                    r, g, b, a = colour_at(x, y, size)
                    acc[0] += r * a
                    acc[1] += g * a
                    acc[2] += b * a
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            if alpha > 0:
                row += bytes(int(round(acc[i] / acc[3])) for i in range(3)) + bytes([int(round(alpha * 255))])
            else:
                row += bytes(4)
        rows.append(bytes(row))
    return rows


def png(size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + r for r in rows)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0)) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def hexc(c):
    return "#%02x%02x%02x" % tuple(int(v) for v in c)


def svg():
    """The same drawing as a scalable icon (256 units, centre 128, y down)."""
    s = 128.0

    def u(v):
        return round(v * s, 2)

    ps, lens = u(POST_START), u(LENS)
    th, tk = u(THIN), u(THICK)
    horizon = round(s - HORIZON * s, 2)
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" viewBox="0 0 256 256">
  <defs>
    <linearGradient id="rim" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="#8c9aa2"/><stop offset="1" stop-color="{hexc(RIM)}"/>
    </linearGradient>
    <linearGradient id="sky" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{hexc(SKY_TOP)}"/><stop offset="1" stop-color="{hexc(SKY_LOW)}"/>
    </linearGradient>
    <linearGradient id="ground" x1="0" y1="0" x2="0" y2="1">
      <stop offset="0" stop-color="{hexc(GROUND_HIGH)}"/><stop offset="1" stop-color="{hexc(GROUND_LOW)}"/>
    </linearGradient>
    <radialGradient id="vignette" cx="0.5" cy="0.5" r="0.5">
      <stop offset="0.6" stop-color="#000" stop-opacity="0"/><stop offset="1" stop-color="#000" stop-opacity="0.35"/>
    </radialGradient>
    <clipPath id="lens"><circle cx="128" cy="128" r="{lens}"/></clipPath>
  </defs>
  <circle cx="128" cy="128" r="{u(RIM_OUTER)}" fill="{hexc(RIM_EDGE)}"/>
  <circle cx="128" cy="128" r="{u(RIM_OUTER - 0.03)}" fill="url(#rim)"/>
  <circle cx="128" cy="128" r="{u(RIM_INNER)}" fill="{hexc(RIM_EDGE)}"/>
  <g clip-path="url(#lens)">
    <rect x="0" y="0" width="256" height="{horizon}" fill="url(#sky)"/>
    <rect x="0" y="{horizon}" width="256" height="{round(256 - horizon, 2)}" fill="url(#ground)"/>
    <circle cx="128" cy="128" r="{lens}" fill="url(#vignette)"/>
    <g fill="{hexc(INK)}">
      <rect x="{round(128 - th / 2, 2)}" y="0" width="{th}" height="256"/>
      <rect x="0" y="{round(128 - th / 2, 2)}" width="256" height="{th}"/>
      <rect x="{round(128 - tk / 2, 2)}" y="0" width="{tk}" height="{round(128 - ps, 2)}"/>
      <rect x="{round(128 - tk / 2, 2)}" y="{round(128 + ps, 2)}" width="{tk}" height="{round(128 - ps, 2)}"/>
      <rect x="0" y="{round(128 - tk / 2, 2)}" width="{round(128 - ps, 2)}" height="{tk}"/>
      <rect x="{round(128 + ps, 2)}" y="{round(128 - tk / 2, 2)}" width="{round(128 - ps, 2)}" height="{tk}"/>
    </g>
  </g>
  <circle cx="128" cy="128" r="{u(DOT)}" fill="{hexc(RED)}"/>
</svg>
"""


def files():
    out = {os.path.join("scalable", "apps", "longshot.svg"): svg().encode()}
    for size in SIZES:
        out[os.path.join(f"{size}x{size}", "apps", "longshot.png")] = png(size, render(size))
    return out


def main():
    check = "--check" in sys.argv[1:]
    stale = []
    for rel, data in files().items():
        path = os.path.join(OUT, rel)
        old = open(path, "rb").read() if os.path.exists(path) else None
        if old == data:
            continue
        if check:
            stale.append(rel)
            continue
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(data)
    if stale:
        print("out of date: " + ", ".join(stale))
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
