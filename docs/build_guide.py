#!/usr/bin/python3
"""Builds the teachers' guide as one HTML file that needs nothing beside it.

usage: build_guide.py HEADLESS GUIDE.md PICTURES.txt STYLE.css WORKDIR OUTPUT.html

The pictures that GUIDE.md shows as obrazky/NAME.png are drawn by the headless driver HEADLESS
from the commands of PICTURES.txt (a section [NAME] each) into WORKDIR, and go into the page
as data: URLs, with the stylesheet; the page fetches nothing, so it opens offline, from a USB
stick or from a zip, and prints. A picture that the guide shows without a section, a section
that no picture uses, or a driver that fails stops the build with a message that names it.
"""

import base64
import html
import os
import re
import struct
import subprocess
import sys

import markdown

PICTURE_SOURCE = re.compile(r'src="obrazky/([a-z0-9-]+)\.png"')
# A number and its unit stay on one line: "10,4 s", "300 kΩ", "50 µF", "1920 × 1080".
UNIT = re.compile(r"(\d) (s|ms|kΩ|µF|px|V|%|min|×)(?=[\s<.,;:)–]|$)")


def fail(message):
    print(f"build_guide.py: {message}", file=sys.stderr)
    sys.exit(1)


def read_sections(path):
    """The sections of the pictures' file: name -> list of commands."""
    sections = {}
    name = None
    with open(path, encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            match = re.fullmatch(r"\[([a-z0-9-]+)\]", line)
            if match:
                name = match.group(1)
                if name in sections:
                    fail(f"{path}:{number}: picture '{name}' is given twice")
                sections[name] = []
            elif name is None:
                fail(f"{path}:{number}: command '{line}' before the first [picture]")
            elif line.split()[0] == "png":
                fail(f"{path}:{number}: 'png' is added by the build, not written")
            else:
                sections[name].append(line)
    return sections


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    if len(head) < 24 or head[:8] != b"\x89PNG\r\n\x1a\n" or head[12:16] != b"IHDR":
        fail(f"{path}: not a PNG picture")
    return struct.unpack(">II", head[16:24])


def draw(headless, name, commands, work):
    picture = os.path.join(work, f"{name}.png")
    scale = 1.0
    for command in commands:
        words = command.split()
        if words[0] == "scale" and len(words) == 2:
            scale = float(words[1])
    script = "\n".join(commands + [f"png {picture}"]) + "\n"
    result = subprocess.run([headless], input=script.encode(), capture_output=True, check=False)
    if result.returncode != 0:
        fail(f"picture '{name}': the headless driver ended with status {result.returncode}: "
             f"{result.stderr.decode(errors='replace').strip()}")
    width, height = png_size(picture)
    return picture, round(width / scale), round(height / scale)


def main(argv):
    if len(argv) != 7:
        fail("usage: build_guide.py HEADLESS GUIDE.md PICTURES.txt STYLE.css WORKDIR OUTPUT.html")
    headless, guide, pictures, style, work, output = argv[1:]
    os.makedirs(work, exist_ok=True)
    with open(guide, encoding="utf-8") as f:
        text = f.read()
    with open(style, encoding="utf-8") as f:
        css = f.read()
    sections = read_sections(pictures)

    body = markdown.markdown(text, extensions=["tables", "toc"], output_format="html")
    used = PICTURE_SOURCE.findall(body)
    for name in used:
        if name not in sections:
            fail(f"{guide} shows obrazky/{name}.png, which {pictures} does not draw")
    for name in sections:
        if name not in used:
            fail(f"{pictures} draws '{name}', which {guide} does not show")

    drawn = {name: draw(headless, name, sections[name], work) for name in sections}

    def embed(match):
        picture, width, height = drawn[match.group(1)]
        with open(picture, "rb") as f:
            data = base64.b64encode(f.read()).decode("ascii")
        return f'width="{width}" height="{height}" src="data:image/png;base64,{data}"'

    body = PICTURE_SOURCE.sub(embed, body)
    # A picture alone in its paragraph is a figure, with its description under it.
    body = re.sub(r'<p><img alt="([^"]*)" ([^>]*)></p>',
                  r'<figure><img alt="\1" \2><figcaption>\1</figcaption></figure>', body)
    body = UNIT.sub("\\1\u00a0\\2", body)
    # A span of minutes ("0–3 min") is not broken after its dash.
    body = re.sub("(\\d+–\\d+\u00a0min)", r'<span class="rozsah">\1</span>', body)

    title = re.search(r"<h1[^>]*>(.*?)</h1>", body)
    if not title:
        fail(f"{guide} has no heading of the first level")
    page = (
        "<!DOCTYPE html>\n<html lang=\"cs\">\n<head>\n<meta charset=\"utf-8\">\n"
        "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
        f"<title>{html.escape(re.sub(r'<[^>]+>', '', title.group(1)), quote=False)}</title>\n"
        f"<style>\n{css}</style>\n</head>\n<body>\n{body}\n</body>\n</html>\n")
    partial = output + ".part"
    with open(partial, "w", encoding="utf-8", newline="\n") as f:
        f.write(page)
    os.replace(partial, output)


if __name__ == "__main__":
    main(sys.argv)
