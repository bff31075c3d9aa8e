#!/usr/bin/env python3
"""Fails when a notification or event name is written in two places.

A name is written once, by its owner, and every other place refers to the
owner's constant; a copy drifts from its owner without a compiler noticing.
The features' names tables (*.names, which tools/namegen turns into headers)
own every value they hold, and come first. In the sources a string counts as
a name when it carries a class's qualified name (`"show_poll_com.kestrova.Class"`,
a registry name `"com.kestrova.Class"`) or when a constant is named after its
own value (`SHOW_POLL = "SHOW_POLL"`). Values are read from `QStringLiteral`,
with the string macros the headers define for their postfixes, from the
literal a class gives `VX_QUALIFIED_CLASS`, from plain character constants
(`const char* X = "..."`, `constexpr const char* X`, `const char X[]`) and
from the literal handed to a declaration helper (`declared("...")`). Every
other place that writes the same value, as a constant or inline, is printed
as path:line: value, beside the place that defines it first, and the check
exits with 1.

Tests and test support are left out: they write names to check them.
"""

import argparse
import collections
import pathlib
import re
import sys

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parent.parent / "namegen"))
import namegen  # noqa: E402

ROOTS = ("src", "app")
SOURCE_SUFFIXES = {".cpp", ".h", namegen.SUFFIX}
_TEST_FILE = re.compile(r"(_test\.(cpp|h)|TestSupport[^/]*|Fake[^/]*|Recording[^/]*|Mock[^/]*)$")

_STRING = r'"(?:[^"\\]|\\.)*"'
_MACRO = re.compile(r"^[ \t]*#[ \t]*define[ \t]+(\w+)[ \t]+((?:" + _STRING + r"[ \t]*)+)$", re.M)
# QStringLiteral("a" POSTFIX "b"), optionally the value of a constant.
_LITERAL = re.compile(r"QStringLiteral\(\s*((?:(?:" + _STRING + r"|[A-Z_][A-Z0-9_]*)\s*)+)\)")
_QUALIFIED_CLASS = re.compile(r"\bVX_QUALIFIED_CLASS\(\s*(" + _STRING + r")\s*\)")
_CONSTANT = re.compile(r"\bconst\s+QString\s+(\w+)\s*=\s*$")
# const char* X = "a" "b"; with static, inline, constexpr or a const pointer.
_CHARS = re.compile(r"\b(?:(?:static|inline|constexpr)\s+)*(?:const\s+)?char\s*(?:\*\s*(?:const\s+)?(\w+)|(\w+)\s*\[\s*\])"
                    r"\s*=\s*((?:" + _STRING + r"\s*)+);")
# A name handed to a helper that declares it: declared("com.kestrova.X", ...).
_DECLARED = re.compile(r"\bdeclared\(\s*(" + _STRING + r")")
_SCREAMING = re.compile(r"[A-Z][A-Z0-9]*(?:_[A-Z0-9]+)+")


def _strip_comments(text):
    """The text with comments blanked, lines and offsets kept."""
    def blank(m):
        return re.sub(r"[^\n]", " ", m.group(0))
    return re.sub(r"//[^\n]*|/\*.*?\*/|" + _STRING, lambda m: m.group(0) if m.group(0).startswith('"') else blank(m),
                  text, flags=re.S)


def _unquote(piece):
    return bytes(piece[1:-1], "utf-8").decode("unicode_escape")


def macros(texts):
    """{macro: value} of the string macros the sources define."""
    found = {}
    for text in texts:
        joined = text.replace("\\\n", " ")
        for name, body in _MACRO.findall(joined):
            found[name] = "".join(_unquote(p) for p in re.findall(_STRING, body))
    return found


def writings(path, text, known_macros):
    """(path, line, value, constant name or None, ends its statement) for each literal."""
    text = _strip_comments(text.replace("\\\n", "  "))
    for m in _LITERAL.finditer(text):
        value = []
        for piece in re.findall(_STRING + r"|[A-Z_][A-Z0-9_]*", m.group(1)):
            if piece.startswith('"'):
                value.append(_unquote(piece))
            elif piece in known_macros:
                value.append(known_macros[piece])
            else:
                value = None
                break
        if value is None:
            continue
        before = text[max(0, m.start() - 160):m.start()]
        constant = _CONSTANT.search(before)
        after = text[m.end():m.end() + 40].lstrip()
        whole = after.startswith(";")
        yield path, text.count("\n", 0, m.start()) + 1, "".join(value), constant.group(1) if constant else None, whole
    for m in _QUALIFIED_CLASS.finditer(text):
        yield path, text.count("\n", 0, m.start()) + 1, _unquote(m.group(1)), "QUALIFIED_NAME", True
    for m in _CHARS.finditer(text):
        value = "".join(_unquote(p) for p in re.findall(_STRING, m.group(3)))
        yield path, text.count("\n", 0, m.start()) + 1, value, m.group(1) or m.group(2), True
    for m in _DECLARED.finditer(text):
        yield path, text.count("\n", 0, m.start()) + 1, _unquote(m.group(1)), None, False


def table_writings(path, text):
    """(path, line, value) of each constant of a names table; every one is a name
    but those of a class of ids."""
    for group in namegen.parse(path, text).groups:
        if group.ids:
            continue
        for constant in group.constants:
            if not constant.alias:
                where, line = constant.where.rsplit(":", 1)
                yield where, int(line), constant.value


def is_name(value, constant):
    if "com.kestrova." in value:
        return True
    return constant == value and bool(_SCREAMING.fullmatch(value))


def copies(files):
    """[(copy, owner, value)] for names written again; files: {path: text}."""
    tables = {p: t for p, t in files.items() if p.endswith(namegen.SUFFIX)}
    known_macros = macros(t for p, t in files.items() if p not in tables)
    names = {}
    for path in sorted(tables):
        for table_path, line, value in table_writings(path, tables[path]):
            names.setdefault(value, f"{table_path}:{line}")
    written = []
    for path in sorted(files):
        if path not in tables:
            written.extend(writings(path, files[path], known_macros))
    for path, line, value, constant, whole in written:
        if constant and whole and is_name(value, constant) and value not in names:
            names[value] = f"{path}:{line}"
    found = []
    for path, line, value, constant, whole in written:
        place = f"{path}:{line}"
        if value in names and names[value] != place and (constant is None or whole):
            found.append((place, names[value], value))
    return found


def sources(root):
    files = {}
    for sub in ROOTS:
        base = root / sub
        if not base.is_dir():
            continue
        for p in sorted(base.rglob("*")):
            if p.suffix in SOURCE_SUFFIXES and p.is_file() and not _TEST_FILE.search(p.name):
                files[p.relative_to(root).as_posix()] = p.read_text(encoding="utf-8", errors="replace")
    return files


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=".")
    args = parser.parse_args(argv)
    try:
        found = copies(sources(pathlib.Path(args.root)))
    except namegen.TableError as e:
        print(e)
        return 1
    for place, owner, value in found:
        print(f"{place}: {value} (written first at {owner})")
    if found:
        print(f"{len(found)} names written again: refer to the owner's constant")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
