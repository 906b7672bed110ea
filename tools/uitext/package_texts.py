#!/usr/bin/env python3
"""Keeps assets/text/package.json in step with the UI package's Chinese texts.

Every attribute of the package XML that holds Chinese (text, title, selectedTitle, prompt, on a child, on
the component itself, in <set child=...> and in <on c=... page=...> page looks) is one text with an id:

    pkg.<Package>.<Component>.<attr>                      the component's own (a button's title)
    pkg.<Package>.<Component>.<child>.<attr>              a child's, or an inherited child's from <set>
    pkg.<Package>.<Component>.<child>.<c>.<page>.<attr>   a page look (pages "1,2" -> "1_2")

  package_texts.py --check     lists texts with no entry, entries whose zh differs from the XML and
                               entries no XML text has any more; exits 1 on any (the test does the same)
  package_texts.py --write     adds the new texts (English left empty, for the translator), updates
                               changed Chinese (and empties its English, which must be redone) and
                               drops entries whose text is gone; keeps every other English as it is
"""
import argparse
import json
import re
import sys
from pathlib import Path
from xml.etree import ElementTree as ET

ROOT = Path(__file__).resolve().parents[2]
TABLE = ROOT / "assets/text/package.json"
TEXT_ATTRS = ("text", "title", "selectedTitle", "prompt")
CJK = re.compile(r"[\u3000-\u303f\u3400-\u9fff\uf900-\ufaff\uff00-\uffef]")
CHILD_KINDS = {"graph", "image", "text", "richtext", "input", "loader", "list", "group", "movieclip", "component"}


def package_texts():
    out = {}
    for pkg_dir in sorted(p.parent for p in (ROOT / "assets/ui").glob("*/package.xml")):
        pkg = ET.parse(pkg_dir / "package.xml").getroot().get("name")
        for f in sorted(pkg_dir.glob("*.xml")):
            if f.name == "package.xml" or f.name.startswith("_"):
                continue
            comp = f.stem
            root = ET.parse(f).getroot()
            base = f"pkg.{pkg}.{comp}"

            def add(key, value, where):
                if not CJK.search(value):
                    return
                if key in out:
                    sys.exit(f"{where}: text id {key} is used twice")
                out[key] = value

            for a in TEXT_ATTRS:
                if a in root.attrib:
                    add(f"{base}.{a}", root.get(a), f)
            for el in root:
                if el.tag == "set":
                    for a in TEXT_ATTRS:
                        if a in el.attrib:
                            add(f"{base}.{el.get('child')}.{a}", el.get(a), f)
                elif el.tag in CHILD_KINDS:
                    name = el.get("name")
                    for a in TEXT_ATTRS:
                        if a in el.attrib:
                            add(f"{base}.{name}.{a}", el.get(a), f)
                    for on in el.findall("on"):
                        page = "_".join(p for p in re.split(r"[, ]+", on.get("page", "")) if p)
                        for a in TEXT_ATTRS:
                            if a in on.attrib:
                                add(f"{base}.{name}.{on.get('c')}.{page}.{a}", on.get(a), f)
    return out


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    g = ap.add_mutually_exclusive_group(required=True)
    g.add_argument("--check", action="store_true")
    g.add_argument("--write", action="store_true")
    args = ap.parse_args()
    xml = package_texts()
    table = json.loads(TABLE.read_text(encoding="utf-8")) if TABLE.exists() else {}
    missing = [k for k in xml if k not in table]
    changed = [k for k in xml if k in table and table[k]["zh"] != xml[k]]
    gone = [k for k in table if k not in xml]
    if args.check:
        for k in missing:
            print(f"{k}: no entry for \"{xml[k]}\"")
        for k in changed:
            print(f"{k}: the XML now reads \"{xml[k]}\", the table \"{table[k]['zh']}\"")
        for k in gone:
            print(f"{k}: no package text has this id any more")
        print(f"{len(xml)} package texts, {len(missing) + len(changed) + len(gone)} out of step")
        return 1 if missing or changed or gone else 0
    new = {}
    for k, zh in xml.items():
        old = table.get(k)
        entry = {"zh": zh, "en": old["en"] if old and old["zh"] == zh else ""}
        if old and "note" in old:
            entry["note"] = old["note"]
        new[k] = entry
    lines = [f" {json.dumps(k, ensure_ascii=False)}: {json.dumps(v, ensure_ascii=False)}" for k, v in new.items()]
    TABLE.write_text("{\n" + ",\n".join(lines) + "\n}\n", encoding="utf-8")
    print(f"{len(new)} texts: {len(missing)} new, {len(changed)} changed, {len(gone)} dropped")
    return 0


if __name__ == "__main__":
    sys.exit(main())
