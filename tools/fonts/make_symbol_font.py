#!/usr/bin/env python3
"""Makes a symbol font the GIS styles of the system name, as a TrueType file.

The GIS draws a point style "Symbol (33, colour, size, "UZgeopunkt", ...)" as character 33 of the
font "UZgeopunkt"; a font it does not have falls back to a text font, which prints "!". The
program folder therefore carries the symbol fonts its styles name, made here with the signs
drawn as the conventional signs of survey plans.

Usage: make_symbol_font.py --family NAME --out FILE
"""

import argparse
import math
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

EM = 1000
# The GIS centres a sign on its line box, from the descent to the ascent: the box is one em and
# its middle is the sign's centre.
ASCENT = 800
DESCENT = 200
CENTRE = (EM / 2, (ASCENT - DESCENT) / 2)
STROKE = 70


def ring(points, clockwise):
    """A closed polygon with its turning as TrueType fills it (clockwise) or cuts it out."""
    area = sum(x1 * y2 - x2 * y1 for (x1, y1), (x2, y2) in zip(points, points[1:] + points[:1]))
    if (area < 0) != clockwise:
        points = list(reversed(points))
    return points


def regular(corners, radius, start, centre=CENTRE):
    cx, cy = centre
    return [(cx + radius * math.cos(start + 2 * math.pi * i / corners),
             cy + radius * math.sin(start + 2 * math.pi * i / corners)) for i in range(corners)]


def outline(corners, radius, start):
    """A polygon's outline STROKE wide, inside the radius."""
    inner = radius - STROKE / math.cos(math.pi / corners)
    return [ring(regular(corners, radius, start), True), ring(regular(corners, inner, start), False)]


def disc(radius):
    return [ring(regular(32, radius, 0), True)]


def circle(radius):
    return [ring(regular(48, radius, 0), True), ring(regular(48, radius - STROKE, 0), False)]


UP = math.pi / 2
DOT = 75

# The signs of each font by character code.
FONTS = {
    "UZgeopunkt": {
        33: outline(3, 470, UP) + disc(DOT),  # state geodetic network point
        34: circle(440) + disc(DOT),  # boundary reference network point
        36: outline(4, 430 * math.sqrt(2), math.pi / 4) + disc(DOT),  # survey station point
    },
    "MapInfo Cartographic": {
        41: disc(300),    # a boundary point whose position is fixed
        42: circle(300),  # a boundary point whose position is not fixed
    },
}


def glyph(contours):
    pen = TTGlyphPen(None)
    for contour in contours:
        pen.moveTo(tuple(round(v) for v in contour[0]))
        for point in contour[1:]:
            pen.lineTo(tuple(round(v) for v in point))
        pen.closePath()
    return pen.glyph()


def build(family, signs, out):
    names = [".notdef"] + ["sign%d" % code for code in sorted(signs)]
    glyphs = {".notdef": glyph([])}
    for code, contours in signs.items():
        glyphs["sign%d" % code] = glyph(contours)
    fb = FontBuilder(EM, isTTF=True)
    fb.setupGlyphOrder(names)
    fb.setupCharacterMap({code: "sign%d" % code for code in signs})
    fb.setupGlyf(glyphs)
    metrics = {}
    for name in names:
        g = glyphs[name]
        g.recalcBounds(fb.font["glyf"])
        metrics[name] = (EM, getattr(g, "xMin", 0))
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    fb.setupNameTable({"familyName": family, "styleName": "Regular"})
    fb.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, usWinAscent=ASCENT, usWinDescent=DESCENT)
    fb.setupPost()
    fb.save(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--family", required=True, choices=sorted(FONTS))
    parser.add_argument("--out", required=True)
    args = parser.parse_args()
    build(args.family, FONTS[args.family], args.out)
    return 0


if __name__ == "__main__":
    sys.exit(main())
