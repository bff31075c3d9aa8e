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
  const auto f = ApplicationFacade::getInstance(); ... f->context();
- the context read off the shell's access layer, the one object of the run:
  MobileAccessLayer::manager().context(), directly or through a name given
  the layer first (auto& m = MobileAccessLayer::manager(); ... m.context()).

Tests are read too, except for the third form: a test's fixture holds the
facade it drives, and its context is the test's; the access layer is the
run's in a test as well. app/, where main() puts the context in place, is
not read. Each line found says how to reach the context instead.
"""

import argparse
import pathlib
import re
import sys

ROOTS = ("src",)
SOURCE_SUFFIXES = {".cpp", ".h"}

# The static ways to the facade: its single instance and the default one.
_STATIC_FACADE = r"(?:\bApplicationFacade\s*::\s*getInstance|\bFacade\s*::\s*defaultInstance)\s*\(\s*\)"
# The shell's access layer, one object per run.
_ACCESS_LAYER = r"\bMobileAccessLayer\s*::\s*manager\s*\(\s*\)"
# What reads the context off a facade.
_CONTEXT_READ = r"(?:->|\.)\s*(?:context|sharedContext)\s*\("

_CONTEXT_IN_USE = re.compile(r"\bcontextInUse\s*\(")
_READ_OFF_STATIC = re.compile(
    r"(?:\(\s*\*\s*" + _STATIC_FACADE + r"\s*\)|" + _STATIC_FACADE + r")\s*" + _CONTEXT_READ)
# A name given the static facade: auto f = ...getInstance(); f(...getInstance()); f{...}
_NAMED_STATIC = re.compile(r"\b(\w+)\s*(?:=|\(|\{)\s*(?:[\w:]+::)?" + _STATIC_FACADE)
_READ_OFF_LAYER = re.compile(r"(?:\(\s*&\s*(?:[\w:]+::)?" + _ACCESS_LAYER + r"\s*\)|" + _ACCESS_LAYER + r")\s*" + _CONTEXT_READ)
# A name given the layer, as a reference or its address: auto& m = ...manager(); auto* m = &...manager();
_NAMED_LAYER = re.compile(r"\b(\w+)\s*(?:=|\(|\{)\s*&?\s*(?:[\w:]+::)?" + _ACCESS_LAYER)

_FACADE_INSTEAD = ("use the facade you were handed (facade()->context()), "
                   "or be handed the one entry you need by whoever makes you")
_LAYER_INSTEAD = ("the access layer's context is the run's, not yours: use the facade you were handed "
                  "(facade()->context()), or be handed the one entry you need by whoever makes you")


def _strip(text):
    """The text with comments and string literals blanked, lines kept."""
    def blank(match):
        return re.sub(r"[^\n]", " ", match.group(0))
    return re.sub(r'//[^\n]*|/\*.*?\*/|"(?:[^"\\\n]|\\.)*"', blank, text, flags=re.S)


def _named_reads(code, named):
    """Where a name given a static is read for the context."""
    for name in set(named.findall(code)):
        use = re.compile(r"(?<![\w.>:])" + re.escape(name) + r"\s*" + _CONTEXT_READ)
        yield from (match.start() for match in use.finditer(code))


def reaches(text, production=True):
    """(line number, line, what to do instead) of each static reach for the context in a source text."""
    code = _strip(text)
    starts = {}
    for start in [m.start() for m in _READ_OFF_STATIC.finditer(code)] + \
            [m.start() for m in _CONTEXT_IN_USE.finditer(code)] + \
            (list(_named_reads(code, _NAMED_STATIC)) if production else []):
        starts[start] = _FACADE_INSTEAD
    for start in [m.start() for m in _READ_OFF_LAYER.finditer(code)] + list(_named_reads(code, _NAMED_LAYER)):
        starts[start] = _LAYER_INSTEAD
    lines = text.splitlines()
    found = {}
    for start, instead in sorted(starts.items()):
        found.setdefault(code.count("\n", 0, start) + 1, instead)
    return [(number, lines[number - 1].strip(), instead) for number, instead in sorted(found.items())]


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
            problems.extend(f"{rel.as_posix()}:{number}: {line} -- {instead}"
                            for number, line, instead in reaches(text, production=not is_test(rel)))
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
