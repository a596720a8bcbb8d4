#!/usr/bin/env python3
"""Draws the game's UI pictures as RGBA PNG files and writes the sprites that show them.

    python3 tools/sprites/make_sprites.py [resources folder]

The default folder is assets/Resources of this repository. Pictures go to
Textures/UI/ (the coins, the target slot and its kill mark) and Textures/Stages/
(one small picture per level theme and per challenge group); their sprites to
Sprites/UI/, and the level-group thumbnails StageImage/Set<k>/<nnn> and
Challenge_Stage/<nnn> are pointed at the theme pictures. Shapes are drawn with
anti-aliased edges: each pixel counts how many of SUPERSAMPLE x SUPERSAMPLE points
inside it a shape covers. The output is the same on every run; only the standard
library is used (PNG through zlib and struct).
"""

import json
import math
import os
import struct
import sys
import zlib

SUPERSAMPLE = 4
ICON = 128  # pixels a side of every picture


# --- colours -------------------------------------------------------------------


def rgb(hex_colour, alpha=1.0):
    """'#RRGGBB' as (r, g, b, a) in 0..1."""
    h = hex_colour.lstrip("#")
    return (int(h[0:2], 16) / 255.0, int(h[2:4], 16) / 255.0, int(h[4:6], 16) / 255.0, alpha)


def mix(a, b, t):
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def vertical(top, bottom, y0=0.0, y1=1.0):
    """A fill that runs from `top` at y0 to `bottom` at y1."""

    def at(_x, y):
        return mix(top, bottom, min(1.0, max(0.0, (y - y0) / (y1 - y0))))

    return at


def radial(inner, outer, cx, cy, r):
    """A fill that runs from `inner` at (cx, cy) to `outer` at distance r."""

    def at(x, y):
        return mix(inner, outer, min(1.0, math.hypot(x - cx, y - cy) / r))

    return at


# --- shapes (picture units: 0..1 across, y down) --------------------------------


class Shape:
    """A region: `bounds` (x0, y0, x1, y1) and `contains(x, y)`."""

    bounds = (0.0, 0.0, 1.0, 1.0)

    def contains(self, x, y):
        raise NotImplementedError

    def __or__(self, other):
        return Union(self, other)

    def __sub__(self, other):
        return Difference(self, other)


class Circle(Shape):
    def __init__(self, cx, cy, r):
        self.cx, self.cy, self.rr = cx, cy, r * r
        self.bounds = (cx - r, cy - r, cx + r, cy + r)

    def contains(self, x, y):
        return (x - self.cx) ** 2 + (y - self.cy) ** 2 <= self.rr


class Ellipse(Shape):
    def __init__(self, cx, cy, rx, ry):
        self.cx, self.cy, self.rx, self.ry = cx, cy, rx, ry
        self.bounds = (cx - rx, cy - ry, cx + rx, cy + ry)

    def contains(self, x, y):
        return ((x - self.cx) / self.rx) ** 2 + ((y - self.cy) / self.ry) ** 2 <= 1.0


class Ring(Shape):
    def __init__(self, cx, cy, inner, outer):
        self.cx, self.cy, self.inner, self.outer = cx, cy, inner * inner, outer * outer
        self.bounds = (cx - outer, cy - outer, cx + outer, cy + outer)

    def contains(self, x, y):
        d = (x - self.cx) ** 2 + (y - self.cy) ** 2
        return self.inner <= d <= self.outer


class Box(Shape):
    """An axis-aligned rectangle with corners rounded by `radius`."""

    def __init__(self, x0, y0, x1, y1, radius=0.0):
        self.x0, self.y0, self.x1, self.y1, self.radius = x0, y0, x1, y1, radius
        self.bounds = (x0, y0, x1, y1)

    def contains(self, x, y):
        if not (self.x0 <= x <= self.x1 and self.y0 <= y <= self.y1):
            return False
        r = self.radius
        if r <= 0.0:
            return True
        dx = max(self.x0 + r - x, 0.0, x - (self.x1 - r))
        dy = max(self.y0 + r - y, 0.0, y - (self.y1 - r))
        return dx * dx + dy * dy <= r * r


class Polygon(Shape):
    """A polygon by its corners, filled by the even-odd rule."""

    def __init__(self, points):
        self.points = points
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.bounds = (min(xs), min(ys), max(xs), max(ys))

    def contains(self, x, y):
        inside = False
        n = len(self.points)
        for i in range(n):
            ax, ay = self.points[i]
            bx, by = self.points[(i + 1) % n]
            if (ay > y) != (by > y) and x < ax + (y - ay) * (bx - ax) / (by - ay):
                inside = not inside
        return inside


class Stroke(Shape):
    """A line through `points`, `width` thick, with round ends and joints."""

    def __init__(self, points, width):
        self.segments = list(zip(points, points[1:]))
        self.half = width / 2.0
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        self.bounds = (min(xs) - self.half, min(ys) - self.half, max(xs) + self.half, max(ys) + self.half)

    def contains(self, x, y):
        for (ax, ay), (bx, by) in self.segments:
            dx, dy = bx - ax, by - ay
            length = dx * dx + dy * dy
            t = 0.0 if length == 0.0 else max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / length))
            if (x - ax - t * dx) ** 2 + (y - ay - t * dy) ** 2 <= self.half * self.half:
                return True
        return False


class Union(Shape):
    def __init__(self, *parts):
        self.parts = parts
        self.bounds = (
            min(p.bounds[0] for p in parts),
            min(p.bounds[1] for p in parts),
            max(p.bounds[2] for p in parts),
            max(p.bounds[3] for p in parts),
        )

    def contains(self, x, y):
        return any(p.contains(x, y) for p in self.parts)


class Difference(Shape):
    def __init__(self, keep, cut):
        self.keep, self.cut = keep, cut
        self.bounds = keep.bounds

    def contains(self, x, y):
        return self.keep.contains(x, y) and not self.cut.contains(x, y)


def star(cx, cy, outer, inner, points=5, turn=-math.pi / 2):
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = turn + i * math.pi / points
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return Polygon(corners)


# --- painting ------------------------------------------------------------------


class Picture:
    """An RGBA picture, painted shape by shape over a transparent start. Colours are
    kept premultiplied by alpha while painting."""

    def __init__(self, size=ICON):
        self.size = size
        self.pixels = [[0.0, 0.0, 0.0, 0.0] for _ in range(size * size)]
        step = 1.0 / SUPERSAMPLE
        self.offsets = [(i + 0.5) * step for i in range(SUPERSAMPLE)]

    def paint(self, shape, fill, clip=None):
        """Paints `shape` with `fill`: (r, g, b, a) or a function of (x, y) giving one.
        `clip`, a shape, limits the paint to its inside."""
        x0, y0, x1, y1 = shape.bounds
        if clip is not None:
            cx0, cy0, cx1, cy1 = clip.bounds
            x0, y0, x1, y1 = max(x0, cx0), max(y0, cy0), min(x1, cx1), min(y1, cy1)
        n = self.size
        first_x, last_x = max(0, int(math.floor(x0 * n))), min(n, int(math.ceil(x1 * n)))
        first_y, last_y = max(0, int(math.floor(y0 * n))), min(n, int(math.ceil(y1 * n)))
        samples = SUPERSAMPLE * SUPERSAMPLE
        for py in range(first_y, last_y):
            for px in range(first_x, last_x):
                covered = 0
                for oy in self.offsets:
                    y = (py + oy) / n
                    for ox in self.offsets:
                        x = (px + ox) / n
                        if shape.contains(x, y) and (clip is None or clip.contains(x, y)):
                            covered += 1
                if not covered:
                    continue
                colour = fill((px + 0.5) / n, (py + 0.5) / n) if callable(fill) else fill
                a = colour[3] * covered / samples
                pixel = self.pixels[py * n + px]
                for c in range(3):
                    pixel[c] = pixel[c] * (1.0 - a) + colour[c] * a
                pixel[3] = pixel[3] * (1.0 - a) + a

    def rgba_rows(self):
        """Rows from the top of 8-bit RGBA, colours no longer premultiplied."""
        n = self.size
        rows = []
        for py in range(n):
            row = bytearray()
            for px in range(n):
                r, g, b, a = self.pixels[py * n + px]
                if a <= 0.0:
                    row += b"\0\0\0\0"
                    continue
                row += bytes(min(255, int(round(v / a * 255.0))) for v in (r, g, b))
                row.append(min(255, int(round(a * 255.0))))
            rows.append(bytes(row))
        return rows


def unfiltered(rows):
    """The rows as PNG stores them, each behind filter 0 (none). The pictures are flat
    colours and smooth ramps that deflate about as small without a filter, and a
    filter the reader must undo costs more than the inflate itself for a picture
    this small, decoded whenever a level shows it."""
    return b"".join(b"\x00" + bytes(row) for row in rows)


def write_png(path, picture):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", picture.size, picture.size, 8, 6, 0, 0, 0)
    data = zlib.compress(unfiltered(picture.rgba_rows()), 9)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", data) + chunk(b"IEND", b""))


# --- the HUD's pictures ----------------------------------------------------------


def coin(face_light, face_dark, rim, edge, mark_colour, mark):
    """A coin: a dark edge, a rim, a shaded face with an engraved ring, a raised mark
    and a glint at the top left."""
    p = Picture()
    p.paint(Circle(0.5, 0.5, 0.48), edge)
    p.paint(Circle(0.5, 0.5, 0.455), rim)
    face = Circle(0.5, 0.5, 0.375)
    p.paint(face, radial(face_light, face_dark, 0.4, 0.36, 0.5))
    p.paint(Ring(0.5, 0.5, 0.325, 0.35), mix(face_dark, edge, 0.35))
    shadow = mix(face_dark, edge, 0.55)
    for offset, colour in ((0.018, shadow), (0.0, mark_colour)):
        p.paint(mark(offset), colour)
    glint = Circle(0.5, 0.5, 0.44) - Circle(0.53, 0.54, 0.44)
    p.paint(glint, (1.0, 1.0, 1.0, 0.55), clip=Circle(0.5, 0.5, 0.455))
    return p


def gold_coin():
    return coin(rgb("#FFE98A"), rgb("#F2B22A"), rgb("#E6A224"), rgb("#8A5608"), rgb("#FFD04A"),
                lambda o: star(0.5 + o, 0.51 + o, 0.23, 0.095))


def camp_coin():
    def tent(o):
        cloth = Polygon([(0.5 + o, 0.27 + o), (0.75 + o, 0.7 + o), (0.25 + o, 0.7 + o)])
        door = Polygon([(0.5 + o, 0.47 + o), (0.6 + o, 0.7 + o), (0.4 + o, 0.7 + o)])
        return cloth - door

    return coin(rgb("#B6F2B0"), rgb("#3FAE55"), rgb("#2E9446"), rgb("#134A22"), rgb("#E9FFE4"), tent)


TILE = Box(0.035, 0.035, 0.965, 0.965, 0.15)


def person(cx=0.5):
    """A standing figure, as on a sign: head, shoulders, arms and legs."""
    return Union(
        Circle(cx, 0.235, 0.098),
        Box(cx - 0.145, 0.36, cx + 0.145, 0.63, 0.07),
        Stroke([(cx - 0.185, 0.41), (cx - 0.215, 0.63)], 0.085),
        Stroke([(cx + 0.185, 0.41), (cx + 0.215, 0.63)], 0.085),
        Stroke([(cx - 0.07, 0.6), (cx - 0.075, 0.875)], 0.105),
        Stroke([(cx + 0.07, 0.6), (cx + 0.075, 0.875)], 0.105),
    )


def target_slot():
    """A target still standing: a light figure on a dark tile."""
    p = Picture()
    p.paint(TILE, rgb("#7D8A98", 0.95))
    inner = Box(0.065, 0.065, 0.935, 0.935, 0.125)
    p.paint(inner, vertical(rgb("#36404C", 0.92), rgb("#1E242C", 0.92)))
    p.paint(person(), vertical(rgb("#FFFFFF"), rgb("#D5DCE3")), clip=inner)
    return p


def kill_mark():
    """Drawn over the target slot once its target is down: the tile darkened so the
    figure turns grey, a red sight ring with its four ticks on the figure, and a
    skull at its centre."""
    p = Picture()
    p.paint(TILE, (0.05, 0.0, 0.0, 0.6))
    cx, cy = 0.5, 0.46
    red, dark = rgb("#F0262B"), rgb("#3C0406", 0.85)
    ticks = [
        [(cx, cy - 0.43), (cx, cy - 0.2)],
        [(cx, cy + 0.2), (cx, cy + 0.43)],
        [(cx - 0.43, cy), (cx - 0.2, cy)],
        [(cx + 0.2, cy), (cx + 0.43, cy)],
    ]
    for widen, colour in ((0.035, dark), (0.0, red)):
        p.paint(Ring(cx, cy, 0.27 - widen, 0.345 + widen), colour)
        for tick in ticks:
            p.paint(Stroke(tick, 0.075 + 2 * widen), colour)
    skull = Union(Circle(cx, cy - 0.025, 0.135), Box(cx - 0.075, cy + 0.05, cx + 0.075, cy + 0.15, 0.03))
    p.paint(Union(Circle(cx, cy - 0.025, 0.165), Box(cx - 0.1, cy + 0.03, cx + 0.1, cy + 0.18, 0.05)), dark)
    holes = Union(
        Ellipse(cx - 0.055, cy - 0.02, 0.04, 0.045),
        Ellipse(cx + 0.055, cy - 0.02, 0.04, 0.045),
        Polygon([(cx, cy + 0.035), (cx - 0.02, cy + 0.07), (cx + 0.02, cy + 0.07)]),
        Box(cx - 0.045, cy + 0.105, cx - 0.03, cy + 0.15),
        Box(cx - 0.0075, cy + 0.105, cx + 0.0075, cy + 0.15),
        Box(cx + 0.03, cy + 0.105, cx + 0.045, cy + 0.15),
    )
    p.paint(skull - holes, rgb("#FFF4EE"))
    return p


# --- the level themes' pictures ---------------------------------------------------

FRAME = Box(0.0, 0.0, 1.0, 1.0, 0.16)
VIEW = Box(0.045, 0.045, 0.955, 0.955, 0.12)


def scene(sky_top, sky_bottom, horizon, ground_top, ground_bottom, draw):
    """A framed view: sky down to `horizon`, ground below it, then `draw(picture)`
    adds the theme's things, clipped to the view."""
    p = Picture()
    p.paint(FRAME, rgb("#FFFFFF", 0.95))
    p.paint(VIEW, vertical(sky_top, sky_bottom, 0.0, horizon))
    p.paint(Box(0.0, horizon, 1.0, 1.0), vertical(ground_top, ground_bottom, horizon, 1.0), clip=VIEW)
    draw(lambda shape, fill: p.paint(shape, fill, clip=VIEW))
    return p


def windows(x0, y0, x1, y1, columns, rows, colour):
    w, h = (x1 - x0) / columns, (y1 - y0) / rows
    return Union(*[Box(x0 + (i + 0.22) * w, y0 + (j + 0.2) * h, x0 + (i + 0.78) * w, y0 + (j + 0.75) * h)
                   for i in range(columns) for j in range(rows)]), colour


def desert(paint):
    paint(Circle(0.74, 0.27, 0.1), rgb("#FFF3C4"))
    paint(Ellipse(0.25, 0.74, 0.45, 0.14), rgb("#E6C489"))
    paint(Ellipse(0.85, 0.8, 0.4, 0.12), rgb("#C9A163"))
    green = rgb("#4F8A32")
    paint(Union(Stroke([(0.46, 0.82), (0.46, 0.36)], 0.1),
                Stroke([(0.46, 0.6), (0.33, 0.6), (0.33, 0.46)], 0.075),
                Stroke([(0.46, 0.55), (0.6, 0.55), (0.6, 0.42)], 0.075)), green)


def city(paint):
    for x0, y0, x1, colour in ((0.06, 0.36, 0.3, "#8A8580"), (0.3, 0.2, 0.56, "#A8A39B"), (0.56, 0.3, 0.78, "#9A9690"),
                               (0.78, 0.44, 0.96, "#8A8580")):
        paint(Box(x0, y0, x1, 0.8), rgb(colour))
        paint(*windows(x0 + 0.02, y0 + 0.04, x1 - 0.02, 0.76, 3, int((0.76 - y0) / 0.09), rgb("#DDE8F2")))
    paint(Box(0.0, 0.8, 1.0, 1.0), rgb("#5E6166"))
    paint(Box(0.1, 0.885, 0.9, 0.905), rgb("#E8E2C8"))


def night(paint):
    paint(Circle(0.72, 0.25, 0.11), rgb("#F4F0D8"))
    paint(Circle(0.77, 0.22, 0.1), rgb("#0E1630"))
    for x, y in ((0.18, 0.18), (0.35, 0.3), (0.52, 0.14), (0.9, 0.4), (0.26, 0.42)):
        paint(Circle(x, y, 0.012), rgb("#FFFFFF", 0.9))
    paint(Box(0.05, 0.5, 0.45, 0.8), rgb("#3A3D45"))
    paint(Box(0.5, 0.56, 0.96, 0.8), rgb("#4A4E57"))
    paint(*windows(0.08, 0.54, 0.42, 0.76, 4, 2, rgb("#F2D27A")))
    paint(Stroke([(0.47, 0.86), (0.47, 0.44), (0.55, 0.44)], 0.025), rgb("#1C1F26"))
    paint(Circle(0.56, 0.455, 0.03), rgb("#FFE590"))


def toy(paint):
    paint(Box(0.1, 0.52, 0.36, 0.78, 0.02), rgb("#3D7DD8"))
    paint(Box(0.36, 0.6, 0.56, 0.8, 0.02), rgb("#E8505B"))
    paint(Box(0.16, 0.3, 0.36, 0.52, 0.02), rgb("#F2C33D"))
    ball = Circle(0.74, 0.66, 0.15)
    paint(ball, rgb("#F2C33D"))
    paint(Ellipse(0.74, 0.66, 0.15, 0.05) - Ellipse(0.74, 0.66, 0.15, 0.02), rgb("#3D7DD8"))
    paint(Circle(0.69, 0.6, 0.035), rgb("#FFFFFF", 0.7))


def land(paint):
    cx, cy, r = 0.5, 0.44, 0.3
    paint(Ring(cx, cy, r - 0.03, r), rgb("#E04F5F"))
    spokes = [Stroke([(cx, cy), (cx + r * math.cos(a * math.pi / 4), cy + r * math.sin(a * math.pi / 4))], 0.02)
              for a in range(8)]
    paint(Union(*spokes), rgb("#E04F5F"))
    for a in range(8):
        angle = a * math.pi / 4 + math.pi / 8
        paint(Circle(cx + r * math.cos(angle), cy + r * math.sin(angle), 0.045), rgb("#F2A541"))
    paint(Polygon([(cx, cy), (cx - 0.16, 0.86), (cx - 0.1, 0.86)]) | Polygon([(cx, cy), (cx + 0.16, 0.86), (cx + 0.1, 0.86)]),
          rgb("#B8394A"))
    paint(Circle(cx, cy, 0.05), rgb("#F7E3AF"))


def snow(paint):
    paint(Polygon([(0.0, 0.7), (0.3, 0.3), (0.6, 0.7)]), rgb("#B8C4CE"))
    paint(Polygon([(0.22, 0.41), (0.3, 0.3), (0.38, 0.41), (0.33, 0.39), (0.3, 0.43), (0.26, 0.39)]), rgb("#F7FAFC"))
    for x, s in ((0.58, 1.0), (0.8, 0.8)):
        paint(Box(x - 0.02 * s, 0.78, x + 0.02 * s, 0.86), rgb("#5A3C26"))
        for level in range(3):
            top = 0.36 + level * 0.13 * s + (1 - s) * 0.2
            half = (0.1 + level * 0.035) * s
            paint(Polygon([(x, top), (x + half, top + 0.2 * s), (x - half, top + 0.2 * s)]), rgb("#2E5E3E"))
    for x, y in ((0.12, 0.2), (0.45, 0.16), (0.7, 0.25), (0.9, 0.12), (0.2, 0.55), (0.92, 0.5)):
        paint(Circle(x, y, 0.015), rgb("#FFFFFF"))


def office(paint):
    paint(Box(0.0, 0.0, 1.0, 0.62), rgb("#C9CED4"))
    paint(Box(0.58, 0.12, 0.92, 0.46), rgb("#9FC7E6"))
    paint(Stroke([(0.75, 0.12), (0.75, 0.46)], 0.02) | Stroke([(0.58, 0.29), (0.92, 0.29)], 0.02), rgb("#E2E2E2"))
    paint(Box(0.12, 0.3, 0.46, 0.54, 0.02), rgb("#3A3A3A"))
    paint(Box(0.145, 0.325, 0.435, 0.515, 0.01), rgb("#5DA9E9"))
    paint(Box(0.26, 0.54, 0.32, 0.62), rgb("#3A3A3A"))
    paint(Box(0.05, 0.62, 0.95, 0.7), rgb("#C9B08A"))
    paint(Box(0.1, 0.7, 0.15, 0.95) | Box(0.85, 0.7, 0.9, 0.95), rgb("#8C7250"))


def board(paint):
    squares = Union(*[Box(0.05 + i * 0.15, 0.62 + j * 0.11, 0.2 + i * 0.15, 0.73 + j * 0.11)
                      for i in range(6) for j in range(3) if (i + j) % 2 == 0])
    paint(squares, rgb("#8C6B45"))
    paint(Box(0.14, 0.28, 0.52, 0.66, 0.05), rgb("#F4F1EA"))
    for x, y in ((0.23, 0.37), (0.33, 0.47), (0.43, 0.57), (0.43, 0.37), (0.23, 0.57)):
        paint(Circle(x, y, 0.035), rgb("#2B2B2B"))
    red = rgb("#C23B3B")
    paint(Union(Circle(0.74, 0.33, 0.07), Polygon([(0.74, 0.36), (0.85, 0.74), (0.63, 0.74)]),
                Box(0.6, 0.72, 0.88, 0.8, 0.03)), red)


def beach(paint):
    paint(Box(0.0, 0.45, 1.0, 0.62), rgb("#2E8BC0"))
    paint(Stroke([(0.1, 0.53), (0.3, 0.53)], 0.015) | Stroke([(0.55, 0.5), (0.8, 0.5)], 0.015), rgb("#BFE4F7"))
    paint(Stroke([(0.26, 0.9), (0.3, 0.62), (0.36, 0.34)], 0.05), rgb("#8A6A44"))
    leaf = rgb("#5B8C3A")
    for dx, dy in ((-0.2, 0.06), (0.2, 0.04), (-0.14, -0.1), (0.16, -0.11), (0.0, -0.15)):
        paint(Stroke([(0.36, 0.34), (0.36 + dx * 0.55, 0.34 + dy * 0.7), (0.36 + dx, 0.34 + dy + 0.04)], 0.055), leaf)
    paint(Stroke([(0.72, 0.9), (0.72, 0.58)], 0.025), rgb("#F2F2F2"))
    canopy = Ellipse(0.72, 0.6, 0.2, 0.13) - Box(0.0, 0.6, 1.0, 1.0)
    paint(canopy, rgb("#E8505B"))
    paint(Polygon([(0.72, 0.47), (0.66, 0.6), (0.78, 0.6)]), rgb("#FFFFFF"))


def ice(paint):
    paint(Polygon([(0.05, 0.7), (0.22, 0.3), (0.34, 0.4), (0.48, 0.22), (0.66, 0.7)]), rgb("#A9D3EA"))
    paint(Polygon([(0.48, 0.22), (0.58, 0.45), (0.52, 0.7), (0.66, 0.7)]), rgb("#8CC0DE"))
    igloo = Ellipse(0.74, 0.78, 0.19, 0.18) - Box(0.0, 0.78, 1.0, 1.0)
    paint(igloo, rgb("#F4FAFD"))
    paint(Union(Stroke([(0.57, 0.72), (0.91, 0.72)], 0.012), Stroke([(0.6, 0.665), (0.88, 0.665)], 0.012)),
          rgb("#BFD9E8"))
    paint(Ellipse(0.74, 0.78, 0.06, 0.07) - Box(0.0, 0.78, 1.0, 1.0), rgb("#5E87A3"))


def sports(paint):
    paint(Box(0.0, 0.64, 1.0, 1.0), rgb("#4E9A3F"))
    paint(Stroke([(0.0, 0.8), (1.0, 0.8)], 0.02), rgb("#FFFFFF"))
    paint(Stroke([(0.18, 0.66), (0.18, 0.32), (0.82, 0.32), (0.82, 0.66)], 0.035), rgb("#FFFFFF"))
    net = Union(*[Stroke([(0.18 + i * 0.08, 0.32), (0.18 + i * 0.08, 0.64)], 0.008) for i in range(1, 8)],
                *[Stroke([(0.18, 0.32 + j * 0.08), (0.82, 0.32 + j * 0.08)], 0.008) for j in range(1, 4)])
    paint(net, rgb("#FFFFFF", 0.7))
    paint(Circle(0.5, 0.82, 0.09), rgb("#FFFFFF"))
    paint(star(0.5, 0.82, 0.045, 0.025), rgb("#222222"))


def parking(paint):
    paint(Box(0.0, 0.55, 1.0, 1.0), rgb("#4A4D52"))
    for x in (0.1, 0.5, 0.9):
        paint(Stroke([(x, 0.6), (x - 0.04, 0.98)], 0.025), rgb("#F2F2F2"))
    paint(Box(0.16, 0.58, 0.72, 0.78, 0.06), rgb("#3C6E9F"))
    paint(Polygon([(0.26, 0.6), (0.34, 0.44), (0.56, 0.44), (0.64, 0.6)]), rgb("#3C6E9F"))
    paint(Polygon([(0.31, 0.59), (0.37, 0.48), (0.53, 0.48), (0.59, 0.59)]), rgb("#BFE0F5"))
    for x in (0.3, 0.58):
        paint(Circle(x, 0.79, 0.065), rgb("#1E1E1E"))
    paint(Box(0.8, 0.2, 0.95, 0.35, 0.03), rgb("#2F5FA8"))
    paint(Stroke([(0.845, 0.31), (0.845, 0.24), (0.89, 0.24), (0.9, 0.27), (0.845, 0.28)], 0.02), rgb("#FFFFFF"))
    paint(Stroke([(0.875, 0.35), (0.875, 0.6)], 0.02), rgb("#2F3236"))


def roman(paint):
    stone, shade = rgb("#E6D8BC"), rgb("#C9B58E")
    paint(Polygon([(0.12, 0.32), (0.5, 0.14), (0.88, 0.32)]), stone)
    paint(Box(0.1, 0.32, 0.9, 0.38), shade)
    for i in range(4):
        x = 0.2 + i * 0.2
        paint(Box(x - 0.045, 0.38, x + 0.045, 0.78), stone)
        paint(Stroke([(x, 0.42), (x, 0.74)], 0.012), shade)
    paint(Box(0.06, 0.78, 0.94, 0.86), shade)


def market(paint):
    paint(Box(0.1, 0.5, 0.9, 0.8), rgb("#B9876A"))
    paint(Box(0.14, 0.62, 0.86, 0.74), rgb("#7C5434"))
    stripes = [(0.1 + i * 0.1, 0.1 + (i + 1) * 0.1) for i in range(8)]
    for i, (x0, x1) in enumerate(stripes):
        paint(Polygon([(x0, 0.3), (x1, 0.3), (x1, 0.5), (x0, 0.5)]), rgb("#E07A3F" if i % 2 == 0 else "#FFF1DC"))
    paint(Union(*[Circle((x0 + x1) / 2, 0.5, 0.05) for x0, x1 in stripes]) - Box(0.0, 0.0, 1.0, 0.5), rgb("#E07A3F"))
    for x, colour in ((0.25, "#E8505B"), (0.38, "#F2C33D"), (0.51, "#7BBF4A"), (0.64, "#F28A3D"), (0.77, "#E8505B")):
        paint(Circle(x, 0.6, 0.045), rgb(colour))
    paint(Box(0.1, 0.8, 0.14, 0.95) | Box(0.86, 0.8, 0.9, 0.95), rgb("#7C5434"))


def milirary(paint):
    body = rgb("#4D5631")
    paint(Box(0.12, 0.6, 0.88, 0.76, 0.08), rgb("#3A4125"))
    paint(Polygon([(0.16, 0.6), (0.26, 0.48), (0.78, 0.48), (0.86, 0.6)]), body)
    paint(Box(0.34, 0.36, 0.66, 0.5, 0.05), body)
    paint(Stroke([(0.62, 0.42), (0.95, 0.38)], 0.045), body)
    for i in range(5):
        paint(Circle(0.22 + i * 0.14, 0.68, 0.05), rgb("#2A2F1A"))
    paint(star(0.46, 0.545, 0.045, 0.02), rgb("#E8E2C8"))


def train(paint):
    paint(Polygon([(0.4, 0.6), (0.6, 0.6), (0.95, 1.0), (0.05, 1.0)]), rgb("#8A847A"))
    rails = Stroke([(0.44, 0.6), (0.2, 1.0)], 0.025) | Stroke([(0.56, 0.6), (0.8, 1.0)], 0.025)
    for i in range(5):
        y = 0.64 + i * 0.08
        half = 0.07 + (y - 0.6) * 0.75
        paint(Stroke([(0.5 - half - 0.03, y), (0.5 + half + 0.03, y)], 0.025 + i * 0.004), rgb("#4B3B2C"))
    paint(rails, rgb("#CFCFCF"))
    paint(Box(0.24, 0.24, 0.76, 0.6, 0.06), rgb("#8C3B2E"))
    paint(Box(0.3, 0.3, 0.7, 0.42, 0.03), rgb("#BFE0F5"))
    paint(Circle(0.36, 0.51, 0.035) | Circle(0.64, 0.51, 0.035), rgb("#FFE590"))
    paint(Box(0.2, 0.2, 0.8, 0.25, 0.02), rgb("#5A5F66"))


def construct(paint):
    yellow = rgb("#E3B33C")
    paint(Stroke([(0.3, 0.86), (0.3, 0.16)], 0.06), yellow)
    paint(Stroke([(0.12, 0.2), (0.9, 0.2)], 0.05), yellow)
    lattice = Union(*[Stroke([(0.3 - 0.03, 0.2 + i * 0.1), (0.3 + 0.03, 0.28 + i * 0.1)], 0.012) for i in range(6)])
    paint(lattice, rgb("#A47C1E"))
    paint(Stroke([(0.3, 0.1), (0.12, 0.2)], 0.015) | Stroke([(0.3, 0.1), (0.86, 0.2)], 0.015), rgb("#5A5F66"))
    paint(Stroke([(0.74, 0.2), (0.74, 0.5)], 0.012), rgb("#3A3A3A"))
    paint(Box(0.62, 0.5, 0.86, 0.6, 0.01), rgb("#D96B2B"))
    paint(Box(0.5, 0.62, 0.92, 0.86), rgb("#A8A49C"))
    paint(*windows(0.52, 0.64, 0.9, 0.84, 4, 2, rgb("#6B6862")))
    paint(Box(0.06, 0.2, 0.16, 0.32), rgb("#5A5F66"))


def airport(paint):
    paint(Box(0.0, 0.75, 1.0, 1.0), rgb("#6B6E72"))
    paint(Stroke([(0.1, 0.86), (0.9, 0.86)], 0.02), rgb("#F2F2F2"))
    paint(Box(0.08, 0.4, 0.16, 0.76), rgb("#D8DDE2"))
    paint(Polygon([(0.04, 0.4), (0.2, 0.4), (0.17, 0.3), (0.07, 0.3)]), rgb("#4D7FA8"))
    white, grey = rgb("#F2F4F6"), rgb("#B8C0C8")
    plane = Union(
        Stroke([(0.3, 0.46), (0.88, 0.34)], 0.1),
        Polygon([(0.52, 0.42), (0.76, 0.38), (0.6, 0.6), (0.5, 0.6)]),
        Polygon([(0.3, 0.45), (0.22, 0.26), (0.3, 0.26), (0.38, 0.43)]),
    )
    paint(plane, white)
    paint(Polygon([(0.3, 0.45), (0.22, 0.26), (0.3, 0.26), (0.38, 0.43)]), rgb("#3A66A8"))
    paint(Stroke([(0.42, 0.42), (0.76, 0.35)], 0.02), grey)


def challenge(targets):
    """The fortress of the challenges, with one red sight per target of the group."""

    def draw(paint):
        stone, shade = rgb("#7B7263"), rgb("#5A5244")
        paint(Box(0.14, 0.46, 0.86, 0.82), stone)
        teeth = Union(*[Box(0.14 + i * 0.12, 0.4, 0.2 + i * 0.12, 0.47) for i in range(7)])
        paint(teeth, stone)
        for x in (0.1, 0.9):
            paint(Box(x - 0.08, 0.34, x + 0.08, 0.82), shade)
            paint(Union(*[Box(x - 0.08 + i * 0.06, 0.28, x - 0.05 + i * 0.06, 0.35) for i in range(3)]), shade)
        paint(Ellipse(0.5, 0.66, 0.1, 0.14) | Box(0.4, 0.66, 0.6, 0.82), rgb("#2E2922"))
        red = rgb("#E8262B")
        spacing = 0.22
        first = 0.5 - spacing * (targets - 1) / 2
        for i in range(targets):
            x = first + i * spacing
            paint(Ring(x, 0.18, 0.055, 0.085), red)
            paint(Union(Stroke([(x, 0.07), (x, 0.29)], 0.025), Stroke([(x - 0.11, 0.18), (x + 0.11, 0.18)], 0.025)),
                  red)

    return scene(rgb("#D9C8AC"), rgb("#C7B59A"), 0.82, rgb("#6E6656"), rgb("#57503F"), draw)


# Sky and ground of each theme, as its stage recipe (Resources/StageRecipes) dresses it.
THEMES = {
    "Desert": ("#F8E9C8", "#F3DDB0", 0.7, "#D9B77A", desert),
    "City": ("#D2DEEA", "#B8CBDD", 0.8, "#5E6166", city),
    "Night": ("#050A1C", "#1A2548", 0.8, "#2C2F38", night),
    "Toy": ("#FBF2DF", "#F6E7C8", 0.78, "#D46A5A", toy),
    "Land": ("#BEE3FA", "#9ED4F7", 0.8, "#9BC36B", land),
    "Snow": ("#B7C6D6", "#DCE5EE", 0.7, "#EEF3F7", snow),
    "Office": ("#D8DCE0", "#D8DCE0", 0.7, "#8C8F94", office),
    "Board": ("#9CC0DA", "#7AA8C9", 0.6, "#E9D7A8", board),
    "Beach": ("#B4E0F7", "#8ECFF2", 0.45, "#EAD9A7", beach),
    "Ice": ("#F2F8FC", "#E3F1FA", 0.7, "#CFE8F5", ice),
    "Sports": ("#BEDCF4", "#9CC9EE", 0.64, "#4E9A3F", sports),
    "Parking": ("#CFDBE6", "#B7C7D6", 0.55, "#4A4D52", parking),
    "Roman": ("#C6E0F2", "#A9CFEA", 0.82, "#CDB48A", roman),
    "Market": ("#F9E4C2", "#F5D6A3", 0.8, "#A08B6E", market),
    "Milirary": ("#CCD3BC", "#B9C2A6", 0.66, "#7B7550", milirary),
    "Train": ("#C6D5E2", "#AFC3D4", 0.6, "#7A746C", train),
    "Construct": ("#DCE3E9", "#C8D2DA", 0.86, "#9C8463", construct),
    "Airport": ("#C4DCF1", "#A9CBEA", 0.75, "#6B6E72", airport),
}

# The theme of each level group of five, as the level table names them
# (stage/level/Stage.cpp); thumbnail <nnn> of every set shows group nnn's theme.
GROUP_THEMES = ["Desert", "Desert", "City", "Night", "Toy", "Land", "Snow", "Night", "Office", "Board",
                "Beach", "Ice", "Sports", "Parking", "Roman", "Market", "Milirary", "Train", "Construct", "Airport"]
LEVEL_SETS = 4
# Challenge group n (five challenges) has n + 1 targets each.
CHALLENGE_GROUPS = 3


def theme_picture(name):
    sky_top, sky_bottom, horizon, ground, draw = THEMES[name]
    ground_colour = rgb(ground)
    return scene(rgb(sky_top), rgb(sky_bottom), horizon, ground_colour, mix(ground_colour, (0, 0, 0, 1), 0.18), draw)


def camp_tile(draw):
    """A camp structure's picture on its pay marker: the structure on a light tile."""
    p = Picture()
    p.paint(TILE, rgb("#E8DDBF", 0.95))
    inner = Box(0.065, 0.065, 0.935, 0.935, 0.125)
    p.paint(inner, vertical(rgb("#BFE3F2"), rgb("#9CC27A"), 0.0, 1.0))
    draw(p, inner)
    return p


def camp_tent(p, clip):
    p.paint(Polygon([(0.5, 0.2), (0.85, 0.78), (0.15, 0.78)]), rgb("#D2BD84"), clip=clip)
    p.paint(Polygon([(0.5, 0.42), (0.62, 0.78), (0.38, 0.78)]), rgb("#6B4B2A"), clip=clip)


def camp_tower(p, clip):
    p.paint(Box(0.36, 0.32, 0.64, 0.82), rgb("#8C6238"), clip=clip)
    p.paint(Polygon([(0.5, 0.12), (0.74, 0.32), (0.26, 0.32)]), rgb("#8C452E"), clip=clip)
    p.paint(Box(0.45, 0.42, 0.55, 0.52), rgb("#3A2A1A"), clip=clip)


def camp_fence(p, clip):
    for x in (0.2, 0.4, 0.6, 0.8):
        p.paint(Polygon([(x - 0.06, 0.8), (x - 0.06, 0.38), (x, 0.3), (x + 0.06, 0.38), (x + 0.06, 0.8)]),
                rgb("#9B6E3E"), clip=clip)
    p.paint(Box(0.12, 0.46, 0.88, 0.53), rgb("#7A5430"), clip=clip)
    p.paint(Box(0.12, 0.64, 0.88, 0.71), rgb("#7A5430"), clip=clip)


def camp_crates(p, clip):
    for x0, y0, x1, y1 in ((0.16, 0.52, 0.48, 0.84), (0.52, 0.52, 0.84, 0.84), (0.34, 0.2, 0.66, 0.52)):
        p.paint(Box(x0, y0, x1, y1), rgb("#6F4D2B"), clip=clip)
        p.paint(Box(x0 + 0.03, y0 + 0.03, x1 - 0.03, y1 - 0.03), rgb("#B58450"), clip=clip)
        p.paint(Stroke([(x0 + 0.04, y0 + 0.04), (x1 - 0.04, y1 - 0.04)], 0.035), rgb("#6F4D2B"), clip=clip)


def camp_barrel(p, clip):
    p.paint(Ellipse(0.5, 0.5, 0.22, 0.32), rgb("#7C5433"), clip=clip)
    for y in (0.32, 0.68):
        p.paint(Box(0.29, y - 0.025, 0.71, y + 0.025), rgb("#3C3C40"), clip=clip)


CAMP_PICTURES = {"Tent": camp_tent, "Tower": camp_tower, "Fence": camp_fence, "Crates": camp_crates,
                 "Barrel": camp_barrel}


def pictures():
    """(texture path, picture maker) in the order they are written."""
    made = [
        ("Textures/UI/Coin", gold_coin),
        ("Textures/UI/CampCoin", camp_coin),
        ("Textures/UI/TargetSlot", target_slot),
        ("Textures/UI/KillMark", kill_mark),
    ]
    made += [("Textures/Stages/" + name, lambda name=name: theme_picture(name)) for name in THEMES]
    made += [("Textures/Stages/Challenge%d" % (n + 1), lambda n=n: challenge(n + 1)) for n in range(CHALLENGE_GROUPS)]
    made += [("Textures/Camp/" + name, lambda draw=draw: camp_tile(draw)) for name, draw in CAMP_PICTURES.items()]
    return made


def sprites():
    """(sprite path, its name or None, texture path)."""
    made = [("Sprites/UI/" + name, None, "Textures/UI/" + name) for name in ("Coin", "CampCoin", "TargetSlot", "KillMark")]
    for k in range(LEVEL_SETS):
        for n, theme in enumerate(GROUP_THEMES):
            made.append(("StageImage/Set%d/%03d" % (k, n), "%03d" % n, "Textures/Stages/" + theme))
    for n in range(CHALLENGE_GROUPS):
        made.append(("Challenge_Stage/%03d" % n, "%03d" % n, "Textures/Stages/Challenge%d" % (n + 1)))
    made += [("Sprites/Camp/" + name, None, "Textures/Camp/" + name) for name in CAMP_PICTURES]
    return made


def write_sprite(path, name, texture):
    document = {"name": name} if name else {}
    document["texture"] = texture
    document["rect"] = [0, 0, ICON, ICON]
    with open(path, "w") as out:
        out.write(json.dumps(document) + "\n")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "..", "assets", "Resources")
    root = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else default)
    for path, make in pictures():
        file = os.path.join(root, path + ".png")
        os.makedirs(os.path.dirname(file), exist_ok=True)
        write_png(file, make())
        print(f"{file}: {os.path.getsize(file)} bytes")
    for path, name, texture in sprites():
        file = os.path.join(root, path + ".sprite.json")
        os.makedirs(os.path.dirname(file), exist_ok=True)
        write_sprite(file, name, texture)
    print(f"{len(sprites())} sprites")


if __name__ == "__main__":
    main()
