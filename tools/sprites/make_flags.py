#!/usr/bin/env python3
"""Draws the country flags of the opponents' name tags into one atlas picture.

    python3 tools/sprites/make_flags.py [resources folder]

Writes Textures/UI/Flags.png (a grid of flags, 3:2, on a transparent ground) and
Data/Flags.spriteatlas.json, one sprite per country named as Data/country_names
spells it. Flags are simplified to stripes, crosses, discs and stars at this size.
Uses the painter of make_sprites.py; the output is the same on every run.
"""

import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_sprites import Box, Circle, Picture, Polygon, Stroke, rgb, star, write_png  # noqa: E402

CELL = 64          # pixels a side of a grid cell
COLUMNS = 8
WIDTH, HEIGHT = 60, 40   # the flag inside its cell, pixels


def stripes(direction, colours, weights=None):
    weights = weights or [1] * len(colours)
    total = float(sum(weights))

    def draw(flag):
        at = 0.0
        for colour, weight in zip(colours, weights):
            end = at + weight / total
            flag.box(at, 0, end, 1, colour) if direction == "v" else flag.box(0, at, 1, end, colour)
            at = end
    return draw


def nordic(ground, cross, inner=None):
    def draw(flag):
        flag.box(0, 0, 1, 1, ground)
        flag.box(0.28, 0, 0.44, 1, cross)
        flag.box(0, 0.40, 1, 0.60, cross)
        if inner:
            flag.box(0.32, 0, 0.40, 1, inner)
            flag.box(0, 0.45, 1, 0.55, inner)
    return draw


def disc(ground, colour, cx=0.5, r=0.3):
    def draw(flag):
        flag.box(0, 0, 1, 1, ground)
        flag.circle(cx, 0.5, r, colour)
    return draw


def then(*steps):
    def draw(flag):
        for step in steps:
            step(flag)
    return draw


def starred(cx, cy, size, colour):
    return lambda flag: flag.star(cx, cy, size, colour)


def united_states(flag):
    for i in range(13):
        flag.box(0, i / 13.0, 1, (i + 1) / 13.0, "#B22234" if i % 2 == 0 else "#FFFFFF")
    flag.box(0, 0, 0.42, 7 / 13.0, "#3C3B6E")


def united_kingdom(flag):
    flag.box(0, 0, 1, 1, "#012169")
    flag.stroke([(0, 0), (1, 1)], 0.18, "#FFFFFF")
    flag.stroke([(0, 1), (1, 0)], 0.18, "#FFFFFF")
    flag.stroke([(0, 0), (1, 1)], 0.06, "#C8102E")
    flag.stroke([(0, 1), (1, 0)], 0.06, "#C8102E")
    flag.box(0.40, 0, 0.60, 1, "#FFFFFF")
    flag.box(0, 0.33, 1, 0.67, "#FFFFFF")
    flag.box(0.44, 0, 0.56, 1, "#C8102E")
    flag.box(0, 0.40, 1, 0.60, "#C8102E")


def brazil(flag):
    flag.box(0, 0, 1, 1, "#009C3B")
    flag.polygon([(0.08, 0.5), (0.5, 0.1), (0.92, 0.5), (0.5, 0.9)], "#FFDF00")
    flag.circle(0.5, 0.5, 0.2, "#002776")


def turkey(flag):
    flag.box(0, 0, 1, 1, "#E30A17")
    flag.circle(0.38, 0.5, 0.25, "#FFFFFF")
    flag.circle(0.43, 0.5, 0.2, "#E30A17")
    flag.star(0.62, 0.5, 0.1, "#FFFFFF")


def switzerland(flag):
    flag.box(0, 0, 1, 1, "#DA291C")
    flag.box(0.44, 0.2, 0.56, 0.8, "#FFFFFF")
    flag.box(0.32, 0.42, 0.68, 0.58, "#FFFFFF")


def south_korea(flag):
    flag.box(0, 0, 1, 1, "#FFFFFF")
    flag.circle(0.5, 0.5, 0.22, "#003478")
    flag.clip_circle_top(0.5, 0.5, 0.22, "#C60C30")


def greece(flag):
    for i in range(9):
        flag.box(0, i / 9.0, 1, (i + 1) / 9.0, "#0D5EAF" if i % 2 == 0 else "#FFFFFF")
    flag.box(0, 0, 0.37, 5 / 9.0, "#0D5EAF")
    flag.box(0.15, 0, 0.22, 5 / 9.0, "#FFFFFF")
    flag.box(0, 0.22, 0.37, 0.33, "#FFFFFF")


def chile(flag):
    flag.box(0, 0, 1, 0.5, "#FFFFFF")
    flag.box(0, 0.5, 1, 1, "#D52B1E")
    flag.box(0, 0, 0.33, 0.5, "#0039A6")
    flag.star(0.165, 0.25, 0.12, "#FFFFFF")


def philippines(flag):
    flag.box(0, 0, 1, 0.5, "#0038A8")
    flag.box(0, 0.5, 1, 1, "#CE1126")
    flag.polygon([(0, 0), (0.45, 0.5), (0, 1)], "#FFFFFF")
    flag.circle(0.15, 0.5, 0.07, "#FCD116")


def australia(flag):
    flag.box(0, 0, 1, 1, "#012169")
    flag.star(0.25, 0.75, 0.1, "#FFFFFF")
    for x, y in ((0.72, 0.25), (0.62, 0.5), (0.8, 0.55), (0.72, 0.8)):
        flag.star(x, y, 0.06, "#FFFFFF")


FLAGS = {
    "Argentina": then(stripes("h", ["#74ACDF", "#FFFFFF", "#74ACDF"]), lambda f: f.circle(0.5, 0.5, 0.09, "#F6B40E")),
    "Armenia": stripes("h", ["#D90012", "#0033A0", "#F2A800"]),
    "Australia": australia,
    "Austria": stripes("h", ["#ED2939", "#FFFFFF", "#ED2939"]),
    "Bangladesh": disc("#006A4E", "#F42A41", cx=0.45),
    "Belgium": stripes("v", ["#000000", "#FDDA24", "#EF3340"]),
    "Brazil": brazil,
    "Bulgaria": stripes("h", ["#FFFFFF", "#00966E", "#D62612"]),
    "Canada": then(stripes("v", ["#FF0000", "#FFFFFF", "#FF0000"], [1, 2, 1]), starred(0.5, 0.5, 0.16, "#FF0000")),
    "Chile": chile,
    "China": then(lambda f: f.box(0, 0, 1, 1, "#EE1C25"), starred(0.18, 0.28, 0.13, "#FFFF00")),
    "Colombia": stripes("h", ["#FCD116", "#003893", "#CE1126"], [2, 1, 1]),
    "Cote d\u2019Ivoire": stripes("v", ["#F77F00", "#FFFFFF", "#009E60"]),
    "Denmark": nordic("#C8102E", "#FFFFFF"),
    "Estonia": stripes("h", ["#0072CE", "#000000", "#FFFFFF"]),
    "Finland": nordic("#FFFFFF", "#002F6C"),
    "France": stripes("v", ["#0055A4", "#FFFFFF", "#EF4135"]),
    "Gabon": stripes("h", ["#009E60", "#FCD116", "#3A75C4"]),
    "Germany": stripes("h", ["#000000", "#DD0000", "#FFCE00"]),
    "Greece": greece,
    "Guinea": stripes("v", ["#CE1126", "#FCD116", "#009460"]),
    "Hungary": stripes("h", ["#CD2A3E", "#FFFFFF", "#436F4D"]),
    "India": then(stripes("h", ["#FF9933", "#FFFFFF", "#138808"]), lambda f: f.circle(0.5, 0.5, 0.08, "#000080")),
    "Indonesia": stripes("h", ["#FF0000", "#FFFFFF"]),
    "Ireland": stripes("v", ["#169B62", "#FFFFFF", "#FF883E"]),
    "Italy": stripes("v", ["#009246", "#FFFFFF", "#CE2B37"]),
    "Japan": disc("#FFFFFF", "#BC002D"),
    "Lithuania": stripes("h", ["#FDB913", "#006A44", "#C1272D"]),
    "Mali": stripes("v", ["#14B53A", "#FCD116", "#CE1126"]),
    "Mexico": then(stripes("v", ["#006847", "#FFFFFF", "#CE1126"]), lambda f: f.circle(0.5, 0.5, 0.08, "#8C5A2B")),
    "Netherlands": stripes("h", ["#AE1C28", "#FFFFFF", "#21468B"]),
    "Nigeria": stripes("v", ["#008751", "#FFFFFF", "#008751"]),
    "Norway": nordic("#BA0C2F", "#FFFFFF", "#00205B"),
    "Peru": stripes("v", ["#D91023", "#FFFFFF", "#D91023"]),
    "Philippines": philippines,
    "Poland": stripes("h", ["#FFFFFF", "#DC143C"]),
    "Reunion": stripes("v", ["#0055A4", "#FFFFFF", "#EF4135"]),
    "Romania": stripes("v", ["#002B7F", "#FCD116", "#CE1126"]),
    "Russia": stripes("h", ["#FFFFFF", "#0039A6", "#D52B1E"]),
    "Sierra Leone": stripes("h", ["#1EB53A", "#FFFFFF", "#0072C6"]),
    "South Korea": south_korea,
    "Spain": stripes("h", ["#AA151B", "#F1BF00", "#AA151B"], [1, 2, 1]),
    "Sweden": nordic("#006AA7", "#FECC00"),
    "Switzerland": switzerland,
    "Thailand": stripes("h", ["#A51931", "#F4F5F8", "#2D2A4A", "#F4F5F8", "#A51931"], [1, 1, 2, 1, 1]),
    "Turkey": turkey,
    "Ukraine": stripes("h", ["#0057B7", "#FFD700"]),
    "United Kingdom": united_kingdom,
    "United States": united_states,
    "Vietnam": then(lambda f: f.box(0, 0, 1, 1, "#DA251D"), starred(0.5, 0.5, 0.2, "#FFFF00")),
    "Yemen": stripes("h", ["#CE1126", "#FFFFFF", "#000000"]),
}


class Flag:
    """Paints in the flag's own space (0..1 across and down) inside a cell of the atlas."""

    def __init__(self, picture, column, row):
        size = float(picture.size)
        self.picture = picture
        self.x0 = (column * CELL + (CELL - WIDTH) / 2.0) / size
        self.y0 = (row * CELL + (CELL - HEIGHT) / 2.0) / size
        self.w, self.h = WIDTH / size, HEIGHT / size
        self.area = Box(self.x0, self.y0, self.x0 + self.w, self.y0 + self.h)

    def at(self, x, y):
        return (self.x0 + x * self.w, self.y0 + y * self.h)

    def paint(self, shape, colour):
        self.picture.paint(shape, rgb(colour), clip=self.area)

    def box(self, x0, y0, x1, y1, colour):
        (a, b), (c, d) = self.at(x0, y0), self.at(x1, y1)
        self.paint(Box(a, b, c, d), colour)

    def circle(self, cx, cy, r, colour):
        x, y = self.at(cx, cy)
        self.paint(Circle(x, y, r * self.h), colour)

    def clip_circle_top(self, cx, cy, r, colour):
        x, y = self.at(cx, cy)
        self.picture.paint(Circle(x, y, r * self.h), rgb(colour), clip=Box(x - r * self.h, y - r * self.h, x + r * self.h, y))

    def polygon(self, points, colour):
        self.paint(Polygon([self.at(x, y) for x, y in points]), colour)

    def stroke(self, points, width, colour):
        self.paint(Stroke([self.at(x, y) for x, y in points], width * self.h), colour)

    def star(self, cx, cy, size, colour):
        x, y = self.at(cx, cy)
        self.paint(star(x, y, size * self.h, size * self.h * 0.4), colour)


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    default = os.path.join(here, "..", "..", "assets", "Resources")
    root = os.path.normpath(sys.argv[1] if len(sys.argv) > 1 else default)
    names = sorted(FLAGS)
    rows = (len(names) + COLUMNS - 1) // COLUMNS
    side = CELL * max(COLUMNS, rows)
    picture = Picture(side)
    sprites = []
    for index, name in enumerate(names):
        column, row = index % COLUMNS, index // COLUMNS
        FLAGS[name](Flag(picture, column, row))
        # Sprite areas count rows from the bottom of the texture.
        x = column * CELL + (CELL - WIDTH) // 2
        y = side - (row * CELL + (CELL - HEIGHT) // 2) - HEIGHT
        sprites.append({"name": name, "rect": [x, y, WIDTH, HEIGHT]})
    texture = os.path.join(root, "Textures/UI/Flags.png")
    os.makedirs(os.path.dirname(texture), exist_ok=True)
    write_png(texture, picture)
    atlas = os.path.join(root, "Data/Flags.spriteatlas.json")
    os.makedirs(os.path.dirname(atlas), exist_ok=True)
    with open(atlas, "w") as out:
        json.dump({"texture": "Textures/UI/Flags", "sprites": sprites}, out, ensure_ascii=False)
        out.write("\n")
    print(f"{texture}: {os.path.getsize(texture)} bytes, {len(sprites)} flags")


if __name__ == "__main__":
    main()
