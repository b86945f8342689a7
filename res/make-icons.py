#!/usr/bin/env python3
"""Draws the program's icons (a clock face on a rounded tile) and writes them as .ico files.

Run it from this folder after changing the drawing; the .ico files are committed.
  zentrio.ico           the program and the idle tray icon
  zentrio-running.ico   the tray icon while monitoring
  zentrio-executing.ico the tray icon while the actions run
"""
import math
import struct
import zlib

SIZES = (16, 20, 24, 32, 40, 48, 64, 256)
SAMPLES = 4  # supersampling per axis


def tile_shape(x, y):
    """Coverage of the rounded tile at (x, y) in the unit square."""
    r, lo, hi = 0.22, 0.04, 0.96
    cx = min(max(x, lo + r), hi - r)
    cy = min(max(y, lo + r), hi - r)
    return (x - cx) ** 2 + (y - cy) ** 2 <= r * r and lo <= x <= hi and lo <= y <= hi


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def glyph(x, y, size):
    """True where the white clock is drawn."""
    stroke = max(0.075, 1.6 / size)
    d = math.hypot(x - 0.5, y - 0.5)
    if abs(d - 0.30) <= stroke / 2:
        return True
    hands = ((0.5, 0.5, 0.5, 0.30), (0.5, 0.5, 0.64, 0.58))
    return any(segment_distance(x, y, *h) <= stroke / 2 for h in hands)


def render(size, top, bottom):
    pixels = []
    for row in range(size):
        line = []
        for col in range(size):
            cover = ink = 0
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (col + (sx + 0.5) / SAMPLES) / size
                    y = (row + (sy + 0.5) / SAMPLES) / size
                    if tile_shape(x, y):
                        cover += 1
                        ink += glyph(x, y, size)
            n = SAMPLES * SAMPLES
            t = row / max(1, size - 1)
            base = [top[i] + (bottom[i] - top[i]) * t for i in range(3)]
            if cover:
                w = ink / cover
                rgb = [int(round(base[i] * (1 - w) + 255 * w)) for i in range(3)]
            else:
                rgb = [0, 0, 0]
            line.append((rgb[0], rgb[1], rgb[2], int(round(255 * cover / n))))
        pixels.append(line)
    return pixels


def bmp_entry(pixels):
    size = len(pixels)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, 0, 0, 0, 0, 0)
    rows = b''.join(bytes(c for (r, g, b, a) in line for c in (b, g, r, a)) for line in reversed(pixels))
    mask_row = ((size + 31) // 32) * 4
    return header + rows + bytes(mask_row * size)


def png_entry(pixels):
    size = len(pixels)
    raw = b''.join(b'\0' + bytes(c for px in line for c in px) for line in pixels)

    def chunk(kind, data):
        return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))

    return (b'\x89PNG\r\n\x1a\n' + chunk(b'IHDR', struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0))
            + chunk(b'IDAT', zlib.compress(raw, 9)) + chunk(b'IEND', b''))


def write_icon(name, top, bottom):
    images = []
    for size in SIZES:
        pixels = render(size, top, bottom)
        images.append((size, png_entry(pixels) if size >= 256 else bmp_entry(pixels)))
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        dim = 0 if size >= 256 else size
        out += struct.pack('<BBBBHHII', dim, dim, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b''.join(data for _, data in images)
    with open(name, 'wb') as f:
        f.write(out)


write_icon('zentrio.ico', (38, 120, 200), (20, 70, 140))
write_icon('zentrio-running.ico', (46, 170, 90), (24, 110, 56))
write_icon('zentrio-executing.ico', (232, 140, 40), (190, 84, 20))
