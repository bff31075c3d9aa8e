#!/usr/bin/env python3
"""Fails when a colour is written as a value outside the palette files.

Every colour the client paints is a name in the one palette; a view, a style
or a look refers to names. This scans the client's sources (src/, app/) for
colour values: QColor built from numbers, strings or Qt's named colours,
QColor::fromRgb, qRgb and the setRgb family on numbers, QColorConstants,
QRgb and QRgb-like constants and arrays of 0xRRGGBB numbers, "#rrggbb" and
0xrrggbb strings, and colour words inside style sheets and rich text. Prints each as path:line: text and exits with 1
when there is any; prints nothing and exits with 0 otherwise.

Pictures (assets/**/*.svg) are masks drawn in a tint: a picture that carries
colours besides black needs its reason in svg-colours.txt, and a listed
picture that carries none fails too.

Left out: the palette files themselves, tests (they assert the values the
palette gives), and Qt::transparent (clearing a buffer names no colour).
"""

import argparse
import pathlib
import re
import sys

# The one palette, and the toolkit's few neutral defaults below the system.
PALETTE_FILES = {
    "src/common/infra/view/style/AttendeePalette.h",
    "src/platform/ui/style/Palette.h",
}

# Colours that are data, not looks: the built-in location templates (the
# server's template data, kept as the server sends it) and the multicast
# notice's fallback caption, a dictionary text kept byte for byte.
DATA_FILES = {
    "src/attendee/infra/view/templates/XMLTemplateLoader.cpp",
    "src/attendee/webcast/infra/view/popups/MulticastMediators.cpp",
}

SOURCE_SUFFIXES = {".cpp", ".h", ".hpp", ".cc"}
ROOTS = ("src", "app")

_NAMED = (
    "black|white|red|green|blue|cyan|magenta|yellow|gray|darkGray|lightGray|darkRed|darkGreen|"
    "darkBlue|darkCyan|darkMagenta|darkYellow|color0|color1"
)
_NUMBER = r"(?:0[xX][0-9A-Fa-f]+|\d+(?:\.\d*)?)"
_PATTERNS = [
    # QColor(0x333333), QColor{255, 0, 0}, QColor("#fff"), QColor(Qt::black)
    re.compile(r"\bQColor\s*[({]\s*(?:" + _NUMBER + r"|\"|QStringLiteral|QLatin1String|u\"|Qt::(?!transparent\b))"),
    # QColor name{0x333333}, QColor name(0, 0, 0), QColor name = Qt::black
    re.compile(r"\bQColor\s+\w+\s*(?:[({]\s*(?:" + _NUMBER + r"|\"|Qt::(?!transparent\b))|=\s*(?:" + _NUMBER + r"\b|Qt::(?!transparent\b)))"),
    # QColor::fromRgb(0x...), qRgb(1, 2, 3)
    re.compile(r"\bQColor::from\w+\s*\(\s*" + _NUMBER + r"\s*[,)]"),
    re.compile(r"\bqRgba?\s*\(\s*" + _NUMBER + r"\s*,"),
    # Qt's named colours, in both spellings
    re.compile(r"\bQt::(?:" + _NAMED + r")\b"),
    re.compile(r"\bQColorConstants::(?:Svg::)?(?!Transparent\b)[A-Z]\w*"),
    # a colour set in place: c.setRgb(110, 191, 38), c.setNamedColor("red")
    re.compile(r"\bset(?:Rgb|RgbF|Rgba|RgbaF|Hsv|HsvF|Hsl|HslF|Cmyk|CmykF|NamedColor)\s*\(\s*(?:" + _NUMBER + r"|\"|u\"|QStringLiteral|QLatin1String)"),
    # a QRgb held under any name: QRgb live = 0x6EBF26;
    re.compile(r"\bQRgb\s+\w+\s*(?:=|\{|\()\s*0[xX][0-9A-Fa-f]{6,8}\b"),
    # "#rrggbb" anywhere in a string, 0xrrggbb in a string (rich text colours)
    re.compile(r"\"[^\"\n]*#[0-9A-Fa-f]{3}(?:[0-9A-Fa-f]{3}(?:[0-9A-Fa-f]{2})?)?\b[^\"\n]*\""),
    re.compile(r"\"[^\"\n]*\b0x[0-9A-Fa-f]{6}\b[^\"\n]*\""),
    # style sheets: colour words and rgb() in C++ strings
    re.compile(r"\"[^\"\n]*\b(?:color|background(?:-color)?)\s*:\s*(?!transparent\b)[a-zA-Z#]\w*[^\"\n]*\""),
    re.compile(r"\"[^\"\n]*\brgba?\s*\([^\"\n]*\""),
    # colour constants and tables held as numbers: = 0xRRGGBB, {0xRRGGBB, ...}
    re.compile(r"(?i:colou?rs?|rgb)\w*\s*(?:=|\{)\s*0x[0-9A-Fa-f]{6}\b"),
    re.compile(r"[{,]\s*0[xX][0-9A-Fa-f]{6}\s*,\s*0[xX][0-9A-Fa-f]{6}\b"),
    re.compile(r",\s*0[xX][0-9A-Fa-f]{6}\s*\}"),
    # a colour held in a plain number under any name: constexpr quint32 LIVE = 0x6EBF26;
    # (limits and masks, named so or round, are numbers: MAX_CHUNK_SIZE = 0xFFFFFF)
    re.compile(r"\b(?:quint32|uint32_t|unsigned(?:\s+int)?|uint|int|qint32|qint64|quint64|auto)\s+"
               r"(?!\w*(?:MAX|MIN|LIMIT|MASK|SIZE|BYTES|FLAG|BIT))\w+\s*(?:=|\{)\s*"
               r"0[xX](?![0-9A-Fa-f]0{5}\b)(?![fF]{6}\b)[0-9A-Fa-f]{6}\b"),
    # a colour made of three or four channels in braces where a QColor is
    # returned or taken: return {110, 191, 38};
    re.compile(r"\breturn\s*\{\s*\d{1,3}\s*,\s*\d{1,3}\s*,\s*\d{1,3}\s*(?:,\s*\d{1,3}\s*)?\}"),
]
# numbers that are masks or limits, not colours: x & 0xFFFFFF, v < 0x200000
_NOT_A_COLOUR = re.compile(r"(?:&|<=?|>=?|==|!=)\s*(?:qsizetype\()?\s*0[xX][0-9A-Fa-f]{6}\b")


def strip_comment(line):
    """The line without a // comment (a // inside a string is kept)."""
    in_string = False
    i = 0
    while i < len(line):
        c = line[i]
        if c == "\\" and in_string:
            i += 2
            continue
        if c == '"':
            in_string = not in_string
        elif not in_string and line.startswith("//", i):
            return line[:i]
        i += 1
    return line


def is_exempt(path):
    if path in PALETTE_FILES or path in DATA_FILES or path.endswith("_test.cpp") or path.startswith("src/testsupport/"):
        return True
    return pathlib.PurePosixPath(path).name.endswith("TestSupport.h")


def literals_in(text):
    """(line number, line) of every colour value in a source text."""
    found = []
    in_block = False
    for number, raw in enumerate(text.splitlines(), 1):
        line = raw
        if in_block:
            end = line.find("*/")
            if end < 0:
                continue
            line = line[end + 2:]
            in_block = False
        while "/*" in line:
            start = line.index("/*")
            end = line.find("*/", start + 2)
            if end < 0:
                line = line[:start]
                in_block = True
                break
            line = line[:start] + line[end + 2:]
        code = strip_comment(line)
        masked = _NOT_A_COLOUR.sub(" ", code)
        if any(p.search(masked) for p in _PATTERNS):
            found.append((number, raw.strip()))
    return found


def scan(root):
    problems = []
    for top in ROOTS:
        base = root / top
        if not base.is_dir():
            continue
        for file in sorted(base.rglob("*")):
            if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
                continue
            rel = file.relative_to(root).as_posix()
            if is_exempt(rel):
                continue
            for number, line in literals_in(file.read_text(encoding="utf-8", errors="replace")):
                problems.append(f"{rel}:{number}: {line}")
    return problems


# Icons are masks tinted with a palette colour: only their shape counts, drawn
# in black. A file with colours of its own is a picture drawn as it is, and
# says why in this list ("path: reason").
SVG_REASONS = "tools/colourcheck/svg-colours.txt"
_SVG_COLOUR = re.compile(
    r"(?:fill|stroke|stop-color|flood-color|color)\s*(?:=\s*[\"']|:\s*)\s*(#[0-9A-Fa-f]{3,8}|rgba?\([^)]*\)|[a-zA-Z]+)")
_TINT = {"#000", "#000000", "#000000ff", "black", "none", "currentcolor", "transparent", "inherit"}


def svg_colours(text):
    """The colours a picture carries besides the tint's black, lower-cased."""
    return sorted({m.group(1).lower() for m in _SVG_COLOUR.finditer(text)} - _TINT)


def read_reasons(root):
    reasons = {}
    path = root / SVG_REASONS
    if path.is_file():
        for number, line in enumerate(path.read_text(encoding="utf-8").splitlines(), 1):
            line = line.strip()
            if not line or line.startswith("#"):
                continue
            name, _, reason = line.partition(":")
            reasons[name.strip()] = (number, reason.strip())
    return reasons


def scan_svgs(root):
    problems = []
    reasons = read_reasons(root)
    coloured = set()
    base = root / "assets"
    for file in sorted(base.rglob("*.svg")) if base.is_dir() else []:
        rel = file.relative_to(root).as_posix()
        colours = svg_colours(file.read_text(encoding="utf-8", errors="replace"))
        if not colours:
            continue
        coloured.add(rel)
        if not reasons.get(rel, (0, ""))[1]:
            problems.append(f"{rel}: carries {', '.join(colours)} besides the tint: draw it as a mask or give "
                            f"the reason in {SVG_REASONS}")
    for rel, (number, _) in sorted(reasons.items()):
        if rel not in coloured:
            problems.append(f"{SVG_REASONS}:{number}: {rel} carries no colour of its own (or does not exist): drop it")
    return problems


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=pathlib.Path(__file__).resolve().parents[2], type=pathlib.Path)
    args = parser.parse_args(argv)
    problems = scan(args.root) + scan_svgs(args.root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} colour values outside the palette: name them in "
              "src/common/infra/view/style/AttendeePalette.h", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
