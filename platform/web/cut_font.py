#!/usr/bin/python3
"""Cuts the game's font down to the glyphs its texts use, for the web page.

    cut_font.py SOURCE_FONT OUT_FONT SOURCE_DIR...

Every string literal of the C++ sources under the given folders is a text the
game may show; their characters, with the printable Latin, Polish and
Cyrillic ranges (numbers and names are made at run time), are kept. The cut
font is then read back and every character of every text is looked up in it:
a text whose glyph is missing fails the build, naming the file and line.
"""
import os
import re
import sys

from fontTools import subset
from fontTools.ttLib import TTFont

# Characters kept whatever the texts say.
ALWAYS = (
    list(range(0x20, 0x7F))  # ASCII
    + list(range(0xA0, 0x180))  # Latin-1 and Latin Extended-A (Polish, French, ...)
    + list(range(0x400, 0x460))  # Cyrillic
    + [0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x201E, 0x2022, 0x2026, 0x20AC, 0x3000, 0x3001, 0x3002]
)

LITERAL = re.compile(r'(?:u8)?"((?:[^"\\\n]|\\.)*)"')
ESCAPES = {"n": "\n", "t": "\t", "r": "\r", "\\": "\\", '"': '"', "'": "'", "0": "\0", "a": "\a", "b": "\b",
           "f": "\f", "v": "\v", "?": "?"}


def decode(body):
    out, i = [], 0
    while i < len(body):
        c = body[i]
        if c == "\\" and i + 1 < len(body):
            e = body[i + 1]
            if e in "uU":
                n = 4 if e == "u" else 8
                out.append(chr(int(body[i + 2:i + 2 + n], 16)))
                i += 2 + n
                continue
            if e == "x":
                m = re.match(r"[0-9a-fA-F]+", body[i + 2:])
                i += 2 + (len(m.group(0)) if m else 0)
                continue  # a byte, not a character of a text
            out.append(ESCAPES.get(e, e))
            i += 2
            continue
        out.append(c)
        i += 1
    return "".join(out)


def texts(folders):
    """(character, where) for every character of every string literal."""
    for folder in folders:
        for base, _, files in os.walk(folder):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.join(base, name)
                with open(path, encoding="utf-8") as f:
                    for number, line in enumerate(f, 1):
                        stripped = line.lstrip()
                        if stripped.startswith("//") or stripped.startswith("#include"):
                            continue
                        for m in LITERAL.finditer(line):
                            for ch in decode(m.group(1)):
                                if ord(ch) >= 0x20:
                                    yield ch, f"{path}:{number}"


def main():
    if len(sys.argv) < 4:
        sys.exit(__doc__)
    source, out, folders = sys.argv[1], sys.argv[2], sys.argv[3:]
    used = {}
    for ch, where in texts(folders):
        used.setdefault(ch, where)
    # Characters that draw nothing need no glyph.
    wanted = {ord(c) for c in used if not c.isspace() and ord(c) not in (0x200B, 0xFEFF)}

    font = TTFont(source, fontNumber=0, lazy=False)
    options = subset.Options()
    options.hinting = False
    options.desubroutinize = True
    options.name_IDs = ["*"]
    options.notdef_outline = True
    options.layout_features = ["*"]
    sub = subset.Subsetter(options)
    sub.populate(unicodes=sorted(wanted | set(ALWAYS)))
    sub.subset(font)
    font.save(out)

    cut = TTFont(out)
    cmap = cut.getBestCmap()
    missing = sorted(c for c in wanted if c not in cmap)
    if missing:
        for c in missing:
            print(f"cut_font: no glyph for U+{c:04X} {chr(c)!r}, used at {used[chr(c)]}", file=sys.stderr)
        os.remove(out)
        sys.exit(f"cut_font: {len(missing)} characters of the game's texts have no glyph in {source}")
    print(f"cut_font: {len(wanted)} characters of the game's texts, {len(cmap)} glyphs kept, "
          f"{os.path.getsize(out)} bytes (from {os.path.getsize(source)})")


if __name__ == "__main__":
    main()
