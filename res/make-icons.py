#!/usr/bin/env python3
"""Draws the program's icons (a clock face on a rounded tile) and the pictures of its commands,
and writes them as .ico files.

Run it from this folder after changing the drawing; the .ico files are committed.
  zentrio.ico           the program and the idle tray icon
  zentrio-running.ico   the tray icon while the planner is active
  command-*.ico         the pictures of the tool bars, menus and status bar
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
    write_images(name, [(size, render(size, top, bottom)) for size in SIZES])


def write_images(name, sized_pixels):
    images = [(size, png_entry(pixels) if size >= 256 else bmp_entry(pixels)) for size, pixels in sized_pixels]
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    for size, data in images:
        dim = 0 if size >= 256 else size
        out += struct.pack('<BBBBHHII', dim, dim, 0, 0, 1, 32, len(data), offset)
        offset += len(data)
    out += b''.join(data for _, data in images)
    with open(name, 'wb') as f:
        f.write(out)


# Command pictures: flat shapes, each a test of a point in the unit square, painted in order.

def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) <= width / 2


def box(x0, y0, x1, y1, radius=0.0):
    def inside(x, y):
        cx = min(max(x, x0 + radius), x1 - radius)
        cy = min(max(y, y0 + radius), y1 - radius)
        return x0 <= x <= x1 and y0 <= y <= y1 and (x - cx) ** 2 + (y - cy) ** 2 <= radius * radius + 1e-9
    return inside


def polygon(*points):
    def inside(x, y):
        result = False
        for (ax, ay), (bx, by) in zip(points, points[1:] + points[:1]):
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                result = not result
        return result
    return inside


def line(ax, ay, bx, by, width):
    return lambda x, y: segment_distance(x, y, ax, ay, bx, by) <= width / 2


def clipped(shape, clip):
    return lambda x, y: shape(x, y) and clip(x, y)


def gear_teeth(cx, cy, inner, outer, teeth):
    def inside(x, y):
        d = math.hypot(x - cx, y - cy)
        if d <= inner:
            return True
        angle = math.atan2(y - cy, x - cx) * teeth / (2 * math.pi)
        return d <= outer and abs(angle - round(angle)) < 0.22
    return inside


GREEN, RED, BLUE, ORANGE, GOLD, GREY, WHITE = ((46, 160, 67), (210, 54, 54), (40, 110, 200), (235, 140, 30),
                                               (214, 160, 40), (110, 118, 128), (255, 255, 255))

COMMANDS = {
    'settings': [(gear_teeth(0.5, 0.5, 0.30, 0.45, 8), GREY), (circle(0.5, 0.5, 0.13), WHITE)],
    'web': [(circle(0.5, 0.5, 0.45), BLUE), (ring(0.5, 0.5, 0.30, 0.07), WHITE),
            (line(0.5, 0.08, 0.5, 0.92, 0.07), WHITE), (line(0.08, 0.5, 0.92, 0.5, 0.07), WHITE)],
    'help': [(circle(0.5, 0.5, 0.45), BLUE), (circle(0.5, 0.28, 0.075), WHITE),
             (box(0.44, 0.42, 0.56, 0.76, 0.03), WHITE)],
    'protection': [(clipped(ring(0.5, 0.42, 0.2, 0.1), lambda x, y: y <= 0.45), GREY),
                   (box(0.2, 0.42, 0.8, 0.92, 0.06), GOLD), (circle(0.5, 0.62, 0.07), WHITE),
                   (box(0.47, 0.62, 0.53, 0.78), WHITE)],
    'start': [(polygon((0.22, 0.1), (0.88, 0.5), (0.22, 0.9)), GREEN)],
    'stop': [(box(0.14, 0.14, 0.86, 0.86, 0.1), RED)],
    'now': [(polygon((0.58, 0.04), (0.2, 0.56), (0.46, 0.56), (0.38, 0.96), (0.8, 0.42), (0.53, 0.42)), ORANGE)],
    'add': [(circle(0.5, 0.5, 0.45), GREEN), (box(0.44, 0.24, 0.56, 0.76), WHITE), (box(0.24, 0.44, 0.76, 0.56), WHITE)],
    'remove': [(circle(0.5, 0.5, 0.45), RED), (box(0.24, 0.44, 0.76, 0.56), WHITE)],
    'up': [(polygon((0.5, 0.08), (0.9, 0.5), (0.64, 0.5), (0.64, 0.92), (0.36, 0.92), (0.36, 0.5), (0.1, 0.5)), BLUE)],
    'down': [(polygon((0.5, 0.92), (0.9, 0.5), (0.64, 0.5), (0.64, 0.08), (0.36, 0.08), (0.36, 0.5), (0.1, 0.5)), BLUE)],
}


def render_command(size, layers):
    pixels = []
    for row in range(size):
        line_pixels = []
        for col in range(size):
            rgb, alpha = [0.0, 0.0, 0.0], 0.0
            for shape, colour in layers:
                hits = sum(shape((col + (sx + 0.5) / SAMPLES) / size, (row + (sy + 0.5) / SAMPLES) / size)
                           for sy in range(SAMPLES) for sx in range(SAMPLES))
                a = hits / (SAMPLES * SAMPLES)
                if a:
                    out = a + alpha * (1 - a)
                    rgb = [(colour[i] * a + rgb[i] * alpha * (1 - a)) / out for i in range(3)]
                    alpha = out
            line_pixels.append((int(round(rgb[0])), int(round(rgb[1])), int(round(rgb[2])), int(round(255 * alpha))))
        pixels.append(line_pixels)
    return pixels


for command, layers in COMMANDS.items():
    write_images('command-%s.ico' % command, [(size, render_command(size, layers)) for size in SIZES if size <= 48])

write_icon('zentrio.ico', (38, 120, 200), (20, 70, 140))
write_icon('zentrio-running.ico', (46, 170, 90), (24, 110, 56))
