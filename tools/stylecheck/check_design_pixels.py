#!/usr/bin/env python3
"""Fails when a view writes a size in design pixels instead of taking it from its style.

Looks for `scaled(<number>)`, `scaledFont(<number>)` and their unscaled
forms, or a size, point or margins of numbers given to them; a design size multiplied by
the factor by hand (`20 * FACTOR`); plain non-zero
numbers given to a geometry call (`setMinimumHeight(22)`,
`setContentsMargins(10, 0, 5, 5)`); and numbers a view names itself
(`static constexpr int WINDOW_TOP = 100;`) where they are scaled or given to
a geometry call; in the C++ sources below the given folder (default: src) outside
styles: files whose name holds "Style" or "Look", files in a folder named
`style`, and in other files a style's own definition: the body of a struct
named ...Style or ...Look, or of a function that returns one, or a
...Skin record (`const RowStyle& RowStyle::standard()`, `PollViewStyle
makeStyle(bool phone)`, `const InputSkin& InputSkin::standard()`).
Fonts come from the text ramp (platform/ui/style/TextRamp.h): a font of a
literal size (`scaledFont(13)`, `unscaledFont(24)`,
`font.setPixelSize(scaled(14))`) fails in styles too; only the ramp's own
source builds one.
Tests are left out: they compute what a style gives to compare with it. Files named in the pending list (one path a
line, `#` comments) may still hold such sizes; a pending file that no longer
does fails too, so that the list only shrinks.

The geometry rules (plain numbers and a view's named numbers) run with
--geometry, as scripts/test runs it. They leave alone a number that
multiplies or divides a size, or stands in a call whose result does (a
count: `qMax(0, depth - 1) * _st.indent`), one pixel as the floor of a
computed size (`std::max(1, width / 2)`) and a least width or height of one
pixel, which lets a wrapping label shrink to its holder.

Prints each finding as path:line: text and exits with 1; prints nothing and
exits with 0 when there is none.
"""

import argparse
import os
import re
import sys

# scaled(12), scaled(1.5), scaled(QMargins(8, 6, 8, 6)), scaled(QSize{40, 40}), scaledFont(11), unscaled(70).
_LITERAL = re.compile(r"(?<![\w.>])(?:scaled|scaledFont|unscaled|unscaledFont)\(\s*(?:Q(?:Size|Point|Margins|Rect)F?\s*[({]\s*)?[-+]?(?:\d|\.\d)")
# A size written as a plain number into a widget's or layout's geometry:
# setMinimumHeight(22), setContentsMargins(10, 0, 5, 5). Zero is no size; a
# number that multiplies or divides a size is a factor, not a size.
_GEOMETRY_CALL = re.compile(
    r"(?<!\w)(setContentsMargins|setFixed(?:Size|Width|Height)|setMinimum(?:Size|Width|Height)"
    r"|setMaximum(?:Size|Width|Height)|set(?:Horizontal|Vertical)?Spacing|addSpacing|setIconSize|setIndent|setMargin"
    r"|move|resize|setGeometry|QSizeF?|QPointF?|QRectF?)"
    r"\s*[({]((?:[^(){}]|\((?:[^()]|\([^()]*\))*\))*)[)}]")
# What a place, size or rectangle is built from: a widget's move(x, y) or
# resize(w, h), not a container's resize(n).
_BUILT = {"move": 2, "resize": 2, "setGeometry": 4}
_VALUE_TYPES = ("QSize", "QPoint", "QRect")
# A font of a literal size, which only the ramp may build: scaledFont(13),
# unscaledFont(24), font.setPixelSize(scaled(14)), font.setPointSize(9).
_FONT_LITERAL = re.compile(
    r"(?<![\w.>])(?:scaledFont|unscaledFont)\(\s*[-+]?(?:\d|\.\d)"
    r"|(?<!\w)set(?:Pixel|Point)SizeF?\(\s*(?:(?:\w+::)*(?:scaled|unscaled)\(\s*)?[-+]?(?:\d|\.\d)")
# A design size multiplied by the factor by hand, scaled() spelled out:
# 20 * platform::ui::FACTOR, FACTOR * 8, 300 * infra::Constants::FACTOR().
_BY_FACTOR = re.compile(
    r"(?<![\w.])\d+(?:\.\d+)?\s*\*\s*(?:\w+::)*FACTOR\b(?:\s*\(\s*\))?"
    r"|(?<![\w.])(?:\w+::)*FACTOR(?:\s*\(\s*\))?\s*\*\s*\d")
# The one source that builds the ramp's fonts from its base size.
_RAMP = "src/platform/ui/style/TextRamp.cpp"
_NUMBER = re.compile(r"(?<![\w.])[1-9]\d*(?:\.\d+)?(?![\w.])")


_CALL_NAME = re.compile(r"([A-Za-z_][\w:]*)\s*$")
_FLOOR = {"max", "qMax", "std::max"}
# A least width or height of one pixel: a wrapping label asks for no width of its own.
_SHRINK = {"setMinimumWidth", "setMinimumHeight"}


def _groups(arguments, position):
    """The calls and brackets around position, innermost first: (name before
    the bracket or "", the text before the bracket, the text after its close)."""
    groups = []
    depth = 0
    for i in range(position - 1, -1, -1):
        c = arguments[i]
        if c == ")":
            depth += 1
        elif c == "(":
            if depth:
                depth -= 1
                continue
            close, inner = i + 1, 0
            while close < len(arguments):
                if arguments[close] == "(":
                    inner += 1
                elif arguments[close] == ")":
                    if not inner:
                        break
                    inner -= 1
                close += 1
            name = _CALL_NAME.search(arguments[:i])
            head = arguments[:name.start()] if name else arguments[:i]
            groups.append((name.group(1) if name else "", head, arguments[close + 1:]))
    return groups


def _is_factor(before, after):
    before, after = before.rstrip(), after.lstrip()
    return before[-1:] in ("*", "/") or after[:1] in ("*", "/") or before.endswith("<<") or after.startswith("<<")


def _is_edge_step(number, before, after):
    """One pixel added to or taken from a position: a rectangle's right and
    bottom are inclusive, its edges one pixel in from what follows."""
    return number == "1" and (before.rstrip()[-1:] in ("+", "-") or after.lstrip()[:1] in ("+", "-"))


# A size or rectangle of one pixel that a computed one is grown to:
# expandedTo(QSize(1, 1)), united(QRectF(0, 0, 1, 1)).
_FLOOR_VALUE = re.compile(r"(?:expandedTo|united)\s*\(\s*$")
_ONE_PIXEL = re.compile(r"^[\s,01]*$")


def _arguments(text):
    """The top-level arguments of a call's argument text."""
    out, depth, start = [], 0, 0
    for i, c in enumerate(text):
        if c in "({":
            depth += 1
        elif c in ")}":
            depth -= 1
        elif c == "," and not depth:
            out.append(text[start:i])
            start = i + 1
    out.append(text[start:])
    return [a for a in (a.strip() for a in out) if a]


def _is_geometry(call, arguments):
    if call not in _BUILT:
        return True
    given = _arguments(arguments)
    return len(given) == _BUILT[call] or (len(given) == 1 and given[0].startswith(_VALUE_TYPES))


def holds_size_number(arguments, call=""):
    if call in _SHRINK and arguments.strip() == "1":
        return False
    if not _is_geometry(call, arguments):
        return False
    for number in _NUMBER.finditer(arguments):
        before, after = arguments[:number.start()], arguments[number.end():]
        if _is_factor(before, after) or _is_edge_step(number.group(), before, after):
            continue
        groups = _groups(arguments, number.start())
        # One pixel as the floor of a computed size guards against an empty box.
        if number.group() == "1" and groups and groups[0][0] in _FLOOR:
            continue
        # A count inside a call whose result multiplies a size (qMax(0, depth - 1) * step).
        if any(name and _is_factor(head, tail) for name, head, tail in groups):
            continue
        return True
    return False
# A number named in a view's own file: static constexpr int WINDOW_TOP = 100;
_NAMED_NUMBER = re.compile(
    r"\b(?:constexpr|const)\s+(?:static\s+)?(?:int|qreal|double|float|auto|qsizetype|uint)\s+([A-Za-z_]\w*)"
    r"\s*(?:=|\{)\s*[-+]?\d+(?:\.\d+)?\s*[;}]")
# (QImage's own scaled and an effect's move are not the toolkit's.)
_SIZE_USE = (r"(?:(?<![\w.>])(?:scaled|scaledFont|unscaled|unscaledFont)"
             r"|(?<!\w)(?:setContentsMargins|setFixed(?:Size|Width|Height)|setMinimum(?:Size|Width|Height)"
             r"|setMaximum(?:Size|Width|Height)|set(?:Horizontal|Vertical)?Spacing|addSpacing|setIconSize)"
             r"|(?<![\w:])(?:move|resize|setGeometry))"
             r"\s*\((?:[^()]|\([^()]*\))*?(?<![\w.:>])(?:{names})(?!\w)")
# A line that opens a style's definition, written from the line's start.
_STYLE_DEFINITION = re.compile(
    r"^(?:struct\s+\w*(?:Style|Look)\b"
    r"|(?:(?:static|inline|constexpr)\s+)*(?:const\s+)?[\w:]*(?:Style|Look|Skin)\s*&?\s*[\w:]+\s*\()")
_COMMENT = re.compile(r"//.*$")
_STRING = re.compile(r'"(?:[^"\\]|\\.)*"')
_SOURCE = (".cpp", ".h")


def is_style_file(path):
    parts = path.replace(os.sep, "/").split("/")
    name = parts[-1]
    return "Style" in name or "Look" in name or "style" in parts[:-1]


def is_test(path):
    """A test, or what tests build from: their support and stand-ins."""
    stem = os.path.basename(path).rsplit(".", 1)[0]
    return stem.endswith("_test") or "TestSupport" in stem or stem.startswith("Fake")


def named_numbers(text):
    """The names a source gives to plain numbers."""
    return set(_NAMED_NUMBER.findall(text))


def is_size_literal(code, uses, geometry=True):
    if _LITERAL.search(code):
        return True
    if not geometry:
        return False
    if _BY_FACTOR.search(code):
        return True
    for call in _GEOMETRY_CALL.finditer(code):
        if _FLOOR_VALUE.search(code[:call.start()]) and _ONE_PIXEL.match(call.group(2)):
            continue
        if holds_size_number(call.group(2), call.group(1)):
            return True
    return bool(uses and uses.search(code))


def _code_lines(text):
    """(line number, line, its code without comments and string contents)."""
    in_block = False
    for number, line in enumerate(text.splitlines(), 1):
        code = line
        if in_block:
            end = code.find("*/")
            if end < 0:
                continue
            code = code[end + 2:]
            in_block = False
        code = _STRING.sub('""', code)
        code = re.sub(r"/\*.*?\*/", "", code)
        start = code.find("/*")
        if start >= 0:
            code = code[:start]
            in_block = True
        yield number, line, _COMMENT.sub("", code)


def font_findings(text):
    """(line number, line) of each font built from a literal size, in a
    style or not."""
    return [(number, line.strip()) for number, line, code in _code_lines(text) if _FONT_LITERAL.search(code)]


def findings(text, names=(), geometry=True):
    """(line number, line) of each design-pixel literal in a source text;
    names are numbers the view names itself, which count as literals where
    they are scaled or given to a geometry call. Without geometry, only the
    scaled forms count (what the tree is held to until its views are mended)."""
    uses = re.compile(_SIZE_USE.format(names="|".join(map(re.escape, sorted(names))))) if names else None
    found = []
    depth = None  # braces open in the style definition being read; None outside one
    for number, line, code in _code_lines(text):
        if depth is None and _STYLE_DEFINITION.match(code):
            depth = 0
        if depth is not None:
            depth += code.count("{") - code.count("}")
            if depth <= 0 and "}" in code:
                depth = None
            continue
        if is_size_literal(code, uses, geometry):
            found.append((number, line.strip()))
    return found


def sources(root):
    for folder, dirs, files in os.walk(root):
        dirs.sort()
        for name in sorted(files):
            if name.endswith(_SOURCE):
                yield os.path.join(folder, name)


def read_pending(path):
    if not path or not os.path.exists(path):
        return set()
    with open(path, encoding="utf-8") as f:
        lines = (line.split("#", 1)[0].strip() for line in f)
        return {line for line in lines if line}


def check(root, pending, geometry=False):
    """The error lines for the tree below root, paths relative to root's parent."""
    base = os.path.dirname(os.path.abspath(root))
    errors = []
    seen = set()
    for path in sources(root):
        rel = os.path.relpath(path, base).replace(os.sep, "/")
        if is_test(rel) or rel == _RAMP:
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            text = f.read()
        fonts = font_findings(text)
        if rel not in pending:
            errors.extend(f"{rel}:{number}: {line} (a font of its own size: take a role of the text ramp)"
                          for number, line in fonts)
        if is_style_file(rel):
            continue
        # A number named in the view's header counts in its source too.
        names = named_numbers(text)
        header = os.path.splitext(path)[0] + ".h"
        if path.endswith(".cpp") and os.path.exists(header):
            with open(header, encoding="utf-8", errors="replace") as f:
                names |= named_numbers(f.read())
        found = findings(text, names if geometry else (), geometry)
        if rel in pending:
            seen.add(rel)
            if not found:
                errors.append(f"{rel}: holds no design-pixel size any more; take it off the pending list")
            continue
        font_lines = {number for number, _ in fonts}
        errors.extend(f"{rel}:{number}: {line}" for number, line in found if number not in font_lines)
    for rel in sorted(pending - seen):
        errors.append(f"{rel}: on the pending list but not a source file")
    return errors


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=os.path.join(here, "..", "..", "src"))
    parser.add_argument("--pending", default=os.path.join(here, "pending.txt"))
    parser.add_argument("--geometry", action="store_true",
                        help="also plain numbers in geometry calls and numbers a view names itself")
    args = parser.parse_args(argv)
    errors = check(os.path.normpath(args.root), read_pending(args.pending), args.geometry)
    for error in errors:
        print(error, file=sys.stderr)
    if errors:
        print("sizes in design pixels belong in the view's style: give it a named field;"
              " fonts are roles of the text ramp", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
