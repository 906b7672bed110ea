#!/usr/bin/env python3
"""Refreshes the English companions of the content documents (Config.json -> Config.en.json beside it).

A companion is one JSON object, path -> {"zh": the document's text, "en": its English}, in the document's
order. A path is the section, the key of each list element (its "Id" when it has one, else its position)
and the field: "GoodsConfigs/115/Name", "RumorConfigs/3/RumorText/1", "NameList/7". A text counts when it
has a Chinese character in it.

Refreshing keeps every entry whose text is still there, adds each new text with an empty "en" (for a
translator to fill), drops the entries whose text is gone, and leaves an entry whose Chinese changed as it
was: the checker names it stale until its English is redone. --merge takes translated parts (the same
format) and uses each of their entries whose "zh" is the document's text.

Usage: python3 tools/content/companion.py [--merge PART.json ...] [DOCUMENT ...]
       (DOCUMENT defaults to assets/config/Config.json and assets/config/NameConfig.json of the tree)
"""
import argparse
import json
import os
import re
import sys

CJK = re.compile("[\u3400-\u9fff\uf900-\ufaff]")


def texts(doc):
    """(path, text) of every text of a document that has Chinese in it, in the document's order."""
    out = []

    def walk(x, path):
        if isinstance(x, str):
            if CJK.search(x):
                out.append((path, x))
        elif isinstance(x, dict):
            for k, v in x.items():
                walk(v, f"{path}/{k}" if path else k)
        elif isinstance(x, list):
            for i, v in enumerate(x):
                key = v["Id"] if isinstance(v, dict) and "Id" in v else i
                walk(v, f"{path}/{key}")

    walk(doc, "")
    return out


def companion_path(document):
    root, _ = os.path.splitext(document)
    return root + ".en.json"


def load(path):
    if not os.path.exists(path):
        return {}
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def refresh(document, merges=()):
    """Rewrites the companion of `document`; returns a one-line summary."""
    with open(document, encoding="utf-8") as f:
        doc = json.load(f)
    path = companion_path(document)
    old = load(path)
    parts = [load(m) for m in merges]
    new, added, stale, merged, untranslated = {}, 0, [], 0, 0
    for key, text in texts(doc):
        entry = old.get(key)
        for part in parts:
            got = part.get(key)
            if got and got.get("zh") == text and got.get("en") and (not entry or entry.get("en") != got["en"]):
                entry, merged = {"zh": text, "en": got["en"]}, merged + 1
        if entry is None:
            entry, added = {"zh": text, "en": ""}, added + 1
        elif entry.get("zh") != text:
            stale.append(key)
        if not entry.get("en"):
            untranslated += 1
        new[key] = {"zh": entry.get("zh", text), "en": entry.get("en", "")}
    dropped = [k for k in old if k not in new]
    with open(path, "w", encoding="utf-8") as f:
        f.write(json.dumps(new, ensure_ascii=False, indent=1) + "\n")
    summary = (f"{path}: {len(new)} texts, {added} new, {merged} merged, {untranslated} without English, "
               f"{len(stale)} stale, {len(dropped)} dropped")
    for k in stale:
        summary += f"\n  stale (the Chinese changed, redo the English): {k}"
    for k in dropped:
        summary += f"\n  dropped (no text behind it any more): {k}"
    return summary


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    config = os.path.normpath(os.path.join(here, "..", "..", "assets", "config"))
    parser = argparse.ArgumentParser(description="Refreshes the English companions of the content documents.")
    parser.add_argument("--merge", action="append", default=[], help="a translated part, path -> {zh, en}")
    parser.add_argument("documents", nargs="*",
                        default=[os.path.join(config, "Config.json"), os.path.join(config, "NameConfig.json")])
    args = parser.parse_args()
    for document in args.documents:
        print(refresh(document, args.merge))


if __name__ == "__main__":
    sys.exit(main())
