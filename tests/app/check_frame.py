#!/usr/bin/env python3
"""Checks that a PNG written by the game is a real frame: not blank, and with
a sky band at the top that differs from the ground band at the bottom.
Standard library only (zlib): 8-bit RGB or RGBA, non-interlaced PNGs."""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG")
    pos, idat, width, height, channels = 8, b"", 0, 0, 0
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            width, height, depth, colour, _, _, interlace = struct.unpack(">IIBBBBB", body)
            if depth != 8 or colour not in (2, 6) or interlace:
                raise ValueError("unsupported PNG layout")
            channels = 3 if colour == 2 else 4
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, prev = [], bytearray(stride)
    for y in range(height):
        f = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - channels] if i >= channels else 0
            b = prev[i]
            c = prev[i - channels] if i >= channels else 0
            if f == 1: line[i] = (line[i] + a) & 255
            elif f == 2: line[i] = (line[i] + b) & 255
            elif f == 3: line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        rows.append(line)
        prev = line
    return width, height, channels, rows


def band_mean(rows, channels, width, y0, y1):
    total, n = [0, 0, 0], 0
    for y in range(y0, y1):
        for x in range(width // 4, 3 * width // 4, 7):
            for k in range(3):
                total[k] += rows[y][x * channels + k]
            n += 1
    return [t / n for t in total]


def main():
    w, h, ch, rows = read_png(sys.argv[1])
    colours = {bytes(rows[y][x * ch:x * ch + 3]) for y in range(0, h, 9) for x in range(0, w, 9)}
    sky = band_mean(rows, ch, w, int(h * 0.05), int(h * 0.15))
    ground = band_mean(rows, ch, w, int(h * 0.80), int(h * 0.90))
    gap = sum((a - b) ** 2 for a, b in zip(sky, ground)) ** 0.5
    print(f"{w}x{h}, {len(colours)} sampled colours, sky {[round(v) for v in sky]}, "
          f"ground {[round(v) for v in ground]}, difference {gap:.0f}")
    if len(colours) < 50:
        sys.exit("blank or nearly blank frame")
    if gap < 15:
        sys.exit("no sky/ground contrast: the level did not draw")


if __name__ == "__main__":
    main()
