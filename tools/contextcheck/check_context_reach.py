#!/usr/bin/env python3
"""Fails when code under src/ reaches the client context through a static.

The client context is the application's: main() puts it in place, and
everything else reaches it through the facade it was handed (a proxy's,
mediator's or command's facade()->context(), a test's own TestContext) or
is handed the one entry it needs by whoever makes it. A static way to the
context goes around that, and a test that changes the context through it
changes it for whatever runs next. Each of these is printed as path:line:
text, and the check exits with 1:

- the context in use asked of the facade class: ApplicationFacade::contextInUse();
- the context read off the facade's single instance or the default facade:
  ApplicationFacade::getInstance()->context(), ...->sharedContext(),
  Facade::defaultInstance()->context(), whatever the spacing or line breaks;
- in production files, the same through a name given that instance first:
  const auto f = ApplicationFacade::getInstance(); ... f->context().

Tests are read too, except for the last form: a test's fixture holds the
facade it drives, and its context is the test's. app/, where main() puts the
context in place, is not read.
"""

import argparse
import pathlib
import re
import sys

ROOTS = ("src",)
SOURCE_SUFFIXES = {".cpp", ".h"}

# The static ways to the facade: its single instance and the default one.
_STATIC_FACADE = r"(?:\bApplicationFacade\s*::\s*getInstance|\bFacade\s*::\s*defaultInstance)\s*\(\s*\)"
# What reads the context off a facade.
_CONTEXT_READ = r"(?:->|\.)\s*(?:context|sharedContext)\s*\("

_CONTEXT_IN_USE = re.compile(r"\bcontextInUse\s*\(")
_READ_OFF_STATIC = re.compile(
    r"(?:\(\s*\*\s*" + _STATIC_FACADE + r"\s*\)|" + _STATIC_FACADE + r")\s*" + _CONTEXT_READ)
# A name given the static facade: auto f = ...getInstance(); f(...getInstance()); f{...}
_NAMED_STATIC = re.compile(r"\b(\w+)\s*(?:=|\(|\{)\s*(?:[\w:]+::)?" + _STATIC_FACADE)


def _strip(text):
    """The text with comments and string literals blanked, lines kept."""
    def blank(match):
        return re.sub(r"[^\n]", " ", match.group(0))
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"', blank, text, flags=re.S)


def reaches(text, production=True):
    """(line number, line) of each static reach for the context in a source text."""
    code = _strip(text)
    starts = [match.start() for match in _READ_OFF_STATIC.finditer(code)]
    starts += [match.start() for match in _CONTEXT_IN_USE.finditer(code)]
    if production:
        for name in set(_NAMED_STATIC.findall(code)):
            use = re.compile(r"(?<![\w.>:])" + re.escape(name) + r"\s*" + _CONTEXT_READ)
            starts += [match.start() for match in use.finditer(code)]
    lines = text.splitlines()
    numbers = sorted({code.count("\n", 0, start) + 1 for start in starts})
    return [(number, lines[number - 1].strip()) for number in numbers]


def is_test(path):
    return path.stem.endswith("_test") or "testsupport" in path.parts or path.stem.endswith("TestSupport")


def scan(root):
    problems = []
    for top in ROOTS:
        base = root / top
        for file in sorted(base.rglob("*")) if base.is_dir() else []:
            if file.suffix not in SOURCE_SUFFIXES or not file.is_file():
                continue
            rel = file.relative_to(root)
            text = file.read_text(encoding="utf-8", errors="replace")
            problems.extend(f"{rel.as_posix()}:{number}: {line}"
                            for number, line in reaches(text, production=not is_test(rel)))
    return problems


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=pathlib.Path(__file__).resolve().parents[2], type=pathlib.Path)
    args = parser.parse_args(argv)
    problems = scan(args.root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} static reaches for the client context: use the facade's context, "
              "or hand the one entry needed to whoever reads it", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
