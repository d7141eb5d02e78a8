#!/usr/bin/env python3
"""Builds assets/pictures/catalogue.json and CREDITS.md from the credit tables under assets/.

Run from the repository root after changing assets/pictures/catalogue.tsv, assets/sounds/sounds.tsv
or assets/fonts/fonts.tsv:  python3 scripts/catalogue_assets.py
"""
import csv
import json
import os

LICENCE_NAMES = {
    "public-domain": "public domain",
    "CC0-1.0": "CC0 1.0",
    "CC-BY-2.0": "CC BY 2.0",
    "CC-BY-3.0": "CC BY 3.0",
    "CC-BY-4.0": "CC BY 4.0",
    "CC-BY-SA-3.0": "CC BY-SA 3.0",
    "CC-BY-SA-4.0": "CC BY-SA 4.0",
    "GPL-2.0-or-later": "GPL 2.0 or later",
    "OFL-1.1": "SIL Open Font License 1.1",
    "Apache-2.0": "Apache 2.0",
}


def read_table(path):
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def picture_name(row):
    return os.path.splitext(os.path.basename(row["file"]))[0]


def licence_link(spdx):
    name = LICENCE_NAMES.get(spdx, spdx)
    if spdx == "public-domain":
        return name
    return f"[{name}](assets/LICENSES/{spdx}.txt)"


def cell(text):
    return text.replace("|", "\\|")


def write_catalogue(pictures):
    builtin = [picture_name(r) for r in pictures if r["set"] == "builtin"]
    bundle = [picture_name(r) for r in pictures if r["set"] == "bundle"]
    tags = [picture_name(r) + ":" + r["tags"] for r in pictures]
    data = {
        "spriteList": builtin,
        "bundles": {"PuzzleBundle1": bundle},
        "spriteTagsList": tags,
    }
    with open("assets/pictures/catalogue.json", "w", encoding="utf-8") as f:
        json.dump(data, f, indent=2, ensure_ascii=False)
        f.write("\n")


def picture_section(title, rows, folder):
    lines = [f"### {title}", "", "| Picture | Title | Author | Licence | Source |", "|---|---|---|---|---|"]
    for r in rows:
        file = f"{folder}/{os.path.basename(r['file'])}"
        lines.append(
            f"| `{file}` | {cell(r['title'])} | {cell(r['author'])} | {licence_link(r['licence'])} "
            f"| <{r['source_url']}> (Debian package {cell(r['debian_package'])}) |"
        )
    return lines + [""]


def write_credits(pictures, sounds, fonts):
    out = [
        "# Credits",
        "",
        "Tessellune's code is under the MIT licence (`LICENSE`). The pictures, sounds and fonts it ships",
        "were made by the people below and keep their own licences; the full licence texts are in",
        "`assets/LICENSES/`. All of them were taken from Debian 12 packages.",
        "",
        "## Pictures",
        "",
        "Every picture was cropped and resized to 512 x 512 (a centre crop to a square, then a resize;",
        "`saturn` was fitted on black instead of cropped, pictures with transparency were flattened on",
        "black, and the scanned paintings `harvest_painting` and `langlois_bridge` had their white scan",
        "border cut off first) and saved as JPEG. The resized pictures are adaptations of the originals;",
        "CC BY-SA pictures stay under their own licence.",
        "",
    ]
    out += picture_section("Built-in catalogue", [r for r in pictures if r["set"] == "builtin"],
                           "assets/pictures/catalogue")
    out += picture_section("Catalogue bundle PuzzleBundle1", [r for r in pictures if r["set"] == "bundle"],
                           "assets/pictures/bundle/PuzzleBundle1")
    out += ["## Sounds", "", "| Sound | Title | Author | Licence | Source | Processing |", "|---|---|---|---|---|---|"]
    for r in sounds:
        out.append(
            f"| `assets/{r['file']}` | {cell(r['title'])} | {cell(r['author'])} | {licence_link(r['licence'])} "
            f"| <{r['source_url']}> (Debian package {cell(r['debian_package'])}) | {cell(r['processing'])} |"
        )
    out += ["", "## Fonts", "", "| Font | Title | Author | Licence | Source | Notes |", "|---|---|---|---|---|---|"]
    for r in fonts:
        out.append(
            f"| `assets/{r['file']}` | {cell(r['title'])} | {cell(r['author'])} | {licence_link(r['licence'])} "
            f"| <{r['source_url']}> (Debian package {cell(r['debian_package'])}) | {cell(r['notes'])} |"
        )
    out.append("")
    with open("CREDITS.md", "w", encoding="utf-8") as f:
        f.write("\n".join(out))


def main():
    pictures = read_table("assets/pictures/catalogue.tsv")
    sounds = read_table("assets/sounds/sounds.tsv")
    fonts = read_table("assets/fonts/fonts.tsv")
    write_catalogue(pictures)
    write_credits(pictures, sounds, fonts)


if __name__ == "__main__":
    main()
