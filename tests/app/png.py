"""Reads the PNGs the game writes (8-bit RGB or RGBA, non-interlaced) with the
standard library only, for the windowed screenshot checks."""
import os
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


def pixel(rows, channels, x, y):
    """The (r, g, b) of one pixel."""
    return tuple(rows[y][x * channels:x * channels + 3])


def read_shot(path, size=None):
    """read_png for a checker's argument: a path starting with @ names a
    screenshot the script took under $SHOTS; with `size` (w, h) a frame of
    another size ends the check with one line."""
    if path.startswith("@"):
        path = os.path.join(os.environ.get("SHOTS", "."), path[1:])
    w, h, ch, rows = read_png(path)
    if size and (w, h) != tuple(size):
        sys.exit(f"{path} is {w}x{h}, not {size[0]}x{size[1]}")
    return w, h, ch, rows


def check_pixels(path, specs, tol=40):
    """Prints each ((x, y), (r, g, b)) of `specs` against the frame at `path`;
    returns the places whose colour is off by more than `tol` in a channel."""
    _, _, ch, rows = read_png(path)
    bad = []
    for (x, y), want in specs:
        got = pixel(rows, ch, x, y)
        ok = all(abs(a - e) <= tol for a, e in zip(got, want))
        print(f"{os.path.basename(path)} ({x},{y}) {got} want {want} {'ok' if ok else 'WRONG'}")
        if not ok:
            bad.append(f"{os.path.basename(path)}:{x},{y}")
    return bad
