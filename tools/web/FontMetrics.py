#!/usr/bin/python3
# The metrics of the fonts that a page's first frame is laid out with, read through fontTools
# at build time for the frame's writer (FrameWriterLibrary.js), in JSON: for each file, in the
# order given, its em, its box (hhea's ascender and descender, as browsers take a line's box),
# each character's advance, and the kerning of pairs of characters. The kerning is the font's
# "kern" table, which in Liberation Sans holds the pairs that its GPOS kerning gives Latin,
# Greek and Cyrillic text, as a browser's shaper applies them.
#
#   FontMetrics.py OUTPUT FONT...

import json
import sys

from fontTools.ttLib import TTFont


def metrics(file):
    font = TTFont(file)
    characters = font.getBestCmap()
    if not characters:
        sys.exit(f"{file} has no Unicode character map")
    advances = font["hmtx"].metrics
    codes = {}
    for code, glyph in characters.items():
        codes.setdefault(glyph, []).append(code)
    kerning = {}
    if "kern" in font:
        for table in font["kern"].kernTables:
            for (left, right), value in table.kernTable.items():
                for a in codes.get(left, []):
                    for b in codes.get(right, []):
                        kerning[f"{a} {b}"] = value
    return {
        "em": font["head"].unitsPerEm,
        "ascent": font["hhea"].ascent,
        "descent": -font["hhea"].descent,
        # A character the font lacks is drawn as its missing glyph.
        "missing": advances[font.getGlyphOrder()[0]][0],
        "advances": {code: advances[glyph][0] for code, glyph in characters.items()},
        "kerning": kerning,
    }


def main():
    if len(sys.argv) < 3:
        sys.exit("usage: FontMetrics.py OUTPUT FONT...")
    output, *files = sys.argv[1:]
    with open(output, "w", encoding="utf-8") as out:
        json.dump([metrics(file) for file in files], out, separators=(",", ":"))


main()
