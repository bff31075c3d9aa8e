#!/usr/bin/env python3
"""Fails on a notification body read by type outside the mvc framework.

A notification's body type is declared beside its name, and a typed message
is sent and heard through platform/mvc, which alone unpacks the std::any that
carries it. A read by type elsewhere (`bodyAs<T>`, `bodyIs<T>`,
`std::any_cast<T>`) is what the compiler cannot check: the body can change
type under it and the read fails only when it runs.

The reads that remain from before the names were typed are listed in a
baseline, `path count` a line; they go as their tables are typed. The check
prints path:line: text for each read and exits with 1 when

- a file not in the baseline reads a body by type;
- a file reads more than its baseline count;
- a file reads fewer than its count, or is gone: the baseline is lowered with
  the code (--shrink-baseline writes the lower counts, never a higher one).

src/platform/mvc is not read: the carrier is its own.
"""

import argparse
import pathlib
import re
import sys

ROOTS = ("src",)
CARRIER = "src/platform/mvc/"
SOURCE_SUFFIXES = {".cpp", ".h"}
BASELINE = pathlib.Path(__file__).resolve().parent / "baseline.txt"

_READ = re.compile(r"\b(?:bodyAs|bodyIs|any_cast)\s*<")


def _strip(text):
    """The text with comments and string and character literals blanked, lines kept."""
    def blank(match):
        return re.sub(r"[^\n]", " ", match.group(0))
    return re.sub(r"""//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"|'(?:[^'\\\n]|\\.)*'""", blank, text, flags=re.S)


def reads(text):
    """(line number, line) of each body read by type in a source text, one per read."""
    code = _strip(text)
    lines = text.splitlines()
    found = []
    for match in _READ.finditer(code):
        number = code.count("\n", 0, match.start()) + 1
        found.append((number, lines[number - 1].strip()))
    return found


def scan(root):
    """{path: [(line number, line)]} of the files that read a body by type."""
    found = {}
    for top in ROOTS:
        base = root / top
        for file in sorted(base.rglob("*")) if base.is_dir() else []:
            if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
                continue
            rel = file.relative_to(root).as_posix()
            if rel.startswith(CARRIER):
                continue
            if hits := reads(file.read_text(encoding="utf-8", errors="replace")):
                found[rel] = hits
    return found


def parse_baseline(text, name="baseline"):
    """{path: count} of a baseline text; # starts a note."""
    counts = {}
    for number, raw in enumerate(text.splitlines(), start=1):
        line = raw.split("#", 1)[0].strip()
        if not line:
            continue
        parts = line.split()
        if len(parts) != 2 or not parts[1].isdigit() or int(parts[1]) == 0:
            raise ValueError(f"{name}:{number}: not `path count`: {raw}")
        if parts[0] in counts:
            raise ValueError(f"{name}:{number}: {parts[0]} listed twice")
        counts[parts[0]] = int(parts[1])
    return counts


def render_baseline(counts):
    out = ["# Body reads by type left from before the names were typed, per file: only ever lowered.",
           "# tools/bodycheck/check_body_reads.py fails on a read past these; --shrink-baseline lowers them."]
    out += [f"{path} {count}" for path, count in sorted(counts.items())]
    return "\n".join(out) + "\n"


def problems(found, baseline):
    """The lines to print, each path:line: text or path: why, for what breaks the baseline."""
    out = []
    for path, hits in sorted(found.items()):
        allowed = baseline.get(path, 0)
        if len(hits) > allowed:
            why = "not in the baseline" if not allowed else f"{len(hits)} reads, the baseline allows {allowed}"
            out += [f"{path}:{number}: {line}" for number, line in hits]
            out.append(f"{path}: {why}: hear the body through its typed message")
    for path, allowed in sorted(baseline.items()):
        now = len(found.get(path, []))
        if now < allowed:
            out.append(f"{path}: {now} reads, the baseline says {allowed}: lower it (--shrink-baseline)")
    return out


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=pathlib.Path(__file__).resolve().parents[2], type=pathlib.Path)
    parser.add_argument("--baseline", default=BASELINE, type=pathlib.Path)
    parser.add_argument("--shrink-baseline", action="store_true",
                        help="write the baseline's counts lowered to today's; fails if any would grow")
    args = parser.parse_args(argv)
    try:
        baseline = parse_baseline(args.baseline.read_text(encoding="utf-8"), args.baseline.as_posix())
    except (OSError, ValueError) as e:
        print(f"bodycheck: {e}", file=sys.stderr)
        return 1
    found = scan(args.root)
    if args.shrink_baseline:
        grown = [p for p, hits in found.items() if len(hits) > baseline.get(p, 0)]
        if grown:
            print("bodycheck: the baseline is only lowered; these read more: " + ", ".join(sorted(grown)),
                  file=sys.stderr)
            return 1
        args.baseline.write_text(render_baseline({p: len(h) for p, h in found.items()}), encoding="utf-8")
        return 0
    lines = problems(found, baseline)
    for line in lines:
        print(line)
    if lines:
        print("bodycheck: a notification body is read by type outside platform/mvc past its baseline",
              file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
