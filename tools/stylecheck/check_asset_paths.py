#!/usr/bin/env python3
"""Fails when a view, skin or mediator names an asset path instead of taking its icon from its style.

Looks for a string that starts with ":/assets/" in the C++ sources below the
given folder (default: src), outside comments and outside styles, which are
told apart as check_design_pixels tells them: files whose name holds "Style"
or "Look", files in a folder named `style`, and in other files a style's own
definition (the body of a struct named ...Style or ...Look, of a function
that returns one, or of a ...Skin record). Tests are left out: they compare
what a style gives with its file.

The listed file (one entry a line, `#` comments) names the files that may
still hold such paths:
  data PATH  # reason     a table that maps the server's or the looks' names
                          to files: the path is data, not a view's choice
  pending PATH            a view not converted yet
A data entry needs its reason; a listed file that holds no path any more
fails too, so that the list only shrinks.

Prints each finding as path:line: text and exits with 1; prints nothing and
exits with 0 when there is none.
"""

import argparse
import os
import re
import sys

from check_design_pixels import _STYLE_DEFINITION, is_style_file, is_test, sources

_STRING = re.compile(r'"(?:[^"\\]|\\.)*"')
_ASSET = '":/assets/'
_MARK = "\x00ASSET\x00"
_COMMENT = re.compile(r"//.*$")
_ENTRY = re.compile(r"^(data|pending)\s+(\S+)\s*(?:#\s*(.*))?$")


def _mark_assets(code):
    return _STRING.sub(lambda m: _MARK if m.group().startswith(_ASSET) else '""', code)


def findings(text):
    """(line number, line) of each asset path a source names outside its style definitions."""
    found = []
    in_block = False
    depth = None  # braces open in the style definition being read; None outside one
    for number, line in enumerate(text.splitlines(), 1):
        code = line
        if in_block:
            end = code.find("*/")
            if end < 0:
                continue
            code = code[end + 2:]
            in_block = False
        code = _mark_assets(code)
        code = re.sub(r"/\*.*?\*/", "", code)
        start = code.find("/*")
        if start >= 0:
            code = code[:start]
            in_block = True
        code = _COMMENT.sub("", code)
        if depth is None and _STYLE_DEFINITION.match(code):
            depth = 0
        if depth is not None:
            depth += code.count("{") - code.count("}")
            if depth <= 0 and "}" in code:
                depth = None
            continue
        if _MARK in code:
            found.append((number, line.strip()))
    return found


def read_listed(path):
    """{path: (kind, reason)} and the error lines of malformed entries."""
    listed, errors = {}, []
    if not path or not os.path.exists(path):
        return listed, errors
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.strip()
            if not line or line.startswith("#"):
                continue
            entry = _ENTRY.match(line)
            if not entry:
                errors.append(f"{line}: a line is 'data PATH  # reason' or 'pending PATH'")
                continue
            kind, rel, reason = entry.groups()
            if kind == "data" and not (reason or "").strip():
                errors.append(f"{rel}: a data file needs its reason")
            listed[rel] = (kind, reason)
    return listed, errors


def check(root, listed):
    """The error lines for the tree below root, paths relative to root's parent."""
    base = os.path.dirname(os.path.abspath(root))
    errors = []
    seen = set()
    for path in sources(root):
        rel = os.path.relpath(path, base).replace(os.sep, "/")
        if is_style_file(rel) or is_test(rel):
            continue
        with open(path, encoding="utf-8", errors="replace") as f:
            found = findings(f.read())
        if rel in listed:
            seen.add(rel)
            if not found:
                errors.append(f"{rel}: names no asset path any more; take it off the list")
            continue
        errors.extend(f"{rel}:{number}: {line}" for number, line in found)
    for rel in sorted(set(listed) - seen):
        errors.append(f"{rel}: listed but not a source file")
    return errors


def main(argv=None):
    here = os.path.dirname(os.path.abspath(__file__))
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=os.path.join(here, "..", "..", "src"))
    parser.add_argument("--listed", default=os.path.join(here, "asset_paths.txt"))
    args = parser.parse_args(argv)
    listed, errors = read_listed(args.listed)
    errors += check(os.path.normpath(args.root), listed)
    for error in errors:
        print(error, file=sys.stderr)
    if errors:
        print("an icon belongs in the view's style: give it a named Icon field", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
