#!/usr/bin/python3
"""Cuts the browser build's fonts out of the system's Noto Sans CJK SC (fonts-noto-cjk), regular and bold:
only the characters the game can show, so the page loads a few megabytes instead of forty.

Kept: every character of the content and the UI package (assets/), of the texts written in the code, the
printable ASCII range, the CJK and full-width punctuation, and in the regular face also the 3,755
characters of GB2312's first level (the common characters a player may type as a name). The bold face holds
the game's own characters only, half the size: a text with a character it lacks is drawn regular.

    subset_fonts.py SOURCE_DIR OUT_DIR
writes OUT_DIR/NotoSansSC-Regular.otf and OUT_DIR/NotoSansSC-Bold.otf (and OUT_DIR/chars.txt, the list).
"""
import os
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection

FONT_DIR = "/usr/share/fonts/opentype/noto"
FACES = {"Regular": "NotoSansCJK-Regular.ttc", "Bold": "NotoSansCJK-Bold.ttc"}
FAMILY = "Noto Sans CJK SC"
TEXT_SUFFIXES = (".xml", ".json", ".txt", ".cpp", ".h")
TEXT_DIRS = ("assets", "core", "platform", "data", "trade", "business", "people", "game", "ui", "screens", "app")


def gb2312_level1():
    chars = []
    for high in range(0xB0, 0xD8):
        for low in range(0xA1, 0xFF):
            try:
                chars.append(bytes([high, low]).decode("gb2312"))
            except UnicodeDecodeError:
                pass  # the five unused places at the end of row 55
    return chars


def used_characters(source):
    found = set()
    for top in TEXT_DIRS:
        for folder, _, files in os.walk(os.path.join(source, top)):
            for name in files:
                if name.endswith(TEXT_SUFFIXES):
                    with open(os.path.join(folder, name), encoding="utf-8", errors="ignore") as f:
                        found.update(c for c in f.read() if ord(c) > 0x7E)
    return found


def keep(chars):
    return "".join(sorted(c for c in chars if c.isprintable()))


def main():
    source, out = sys.argv[1], sys.argv[2]
    os.makedirs(out, exist_ok=True)
    game = set(chr(c) for c in range(0x20, 0x7F))
    game.update(chr(c) for c in range(0x3000, 0x3040))  # CJK punctuation
    game.update(chr(c) for c in range(0xFF01, 0xFF5F))  # full-width forms
    game.update("\u00b7\u2014\u2026\u2018\u2019\u201c\u201d\u00d7\u00a5\u2605\u2606\u25cf\u25cb\u2192")
    game.update(used_characters(source))
    texts = {"Regular": keep(game | set(gb2312_level1())), "Bold": keep(game)}
    with open(os.path.join(out, "chars.txt"), "w", encoding="utf-8") as f:
        f.write(texts["Regular"])
    for style, file in FACES.items():
        collection = TTCollection(os.path.join(FONT_DIR, file))
        font = next(f for f in collection.fonts if f["name"].getDebugName(1) == FAMILY)
        options = subset.Options()
        options.layout_features = ["*"]  # kerning and the glyph forms HarfBuzz picks, as on the desktop
        options.name_IDs = ["*"]
        options.notdef_outline = True
        options.hinting = True  # FreeType draws with the hints, as it does the full font on the desktop
        options.desubroutinize = False
        subsetter = subset.Subsetter(options)
        subsetter.populate(text=texts[style])
        subsetter.subset(font)
        font.save(os.path.join(out, f"NotoSansSC-{style}.otf"))
    print(f"{len(texts['Regular'])} characters, {len(texts['Bold'])} in bold")


if __name__ == "__main__":
    main()
