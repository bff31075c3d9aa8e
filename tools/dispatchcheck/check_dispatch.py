#!/usr/bin/env python3
"""Fails when a mediator or command answers a notification by comparing names.

Mediators and commands answer notifications through one table
(platform/mvc/NotificationTable: `.on(NAME, &Class::handler)`), whose names
are also their interests. A class that lists interests
(`listNotificationInterests`) or executes notifications (`execute`,
`handleNotification` taking a notification) and compares a notification's
name by hand (`if (name == X)`, `notification.getName() != Y`, or in a
helper it hands the name to, `route(n.getName())`) goes around it: each
such comparison is printed as path:line: text, and the check exits with 1;
so is one in a helper elsewhere that takes the notification itself. Parsers
and other code that compare strings are left alone: only files that define
one of those members or take a notification are read, and only names taken
from a notification count.

Tests are left out.
"""

import argparse
import pathlib
import re
import sys

ROOTS = ("src", "app")
# The table itself, which matches the names for everyone.
TABLE = "src/platform/mvc/NotificationTable.h"
SOURCE_SUFFIXES = {".cpp", ".h"}

# What makes a file a mediator's or a command's.
_ANSWERS = re.compile(
    r"\blistNotificationInterests\s*\(|\b(?:execute|handleNotification)\s*\(\s*(?:const\s+)?[\w:]*Notification\b")
# What makes a file a helper such classes hand their notifications to: a
# function that takes one (void tell(Listener& l, const Notification& n)).
_TAKES_NOTIFICATION = re.compile(r"[(,]\s*(?:const\s+)?[\w:]*\bNotification\s*&\s*\w+\s*[,)]")
# A notification's name read in place: n.getName(), note->getName()
_GET_NAME = r"\b\w+\s*(?:\.|->)\s*getName\s*\(\s*\)"
# A variable given a notification's name: const QString name = n.getName();
# (or name(n.getName()), name{n.getName()})
_NAME_VARIABLE = re.compile(r"\b(?:const\s+)?(?:QString|auto)\s*&?\s*(\w+)\s*(?:=|\(|\{)\s*" + _GET_NAME)
# A helper handed a notification's name first: route(n.getName())
_NAME_HANDED_TO = re.compile(r"\b(\w+)\s*\(\s*" + _GET_NAME + r"\s*[,)]")


def _name_variables(text):
    """The names a text gives a notification's name: its variables, and the
    first parameter of each helper it hands the name to."""
    variables = set(_NAME_VARIABLE.findall(text))
    for helper in set(_NAME_HANDED_TO.findall(text)):
        parameter = re.compile(r"\b" + re.escape(helper) + r"\s*\(\s*(?:const\s+)?(?:QString|auto)\s*&?\s*(\w+)\s*[,)]")
        variables.update(parameter.findall(text))
    return variables


def comparisons(text):
    """(line number, line) of each name comparison in a source text."""
    variables = _name_variables(text)
    operands = [_GET_NAME] + [r"(?<![\w.>])" + re.escape(v) + r"\b(?!\s*(?:\.|->|\())" for v in sorted(variables)]
    operand = "(?:" + "|".join(operands) + ")"
    compare = re.compile(operand + r"\s*[!=]=|[!=]=\s*" + operand)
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
        line = re.sub(r"/\*.*?\*/", "", line)
        if "/*" in line:
            line = line[:line.index("/*")]
            in_block = True
        line = re.sub(r'"(?:[^"\\]|\\.)*"', '""', line)
        line = re.sub(r"//.*$", "", line)
        if compare.search(line):
            found.append((number, raw.strip()))
    return found


def is_test(path):
    return path.stem.endswith("_test") or "testsupport" in path.parts


def scan(root):
    problems = []
    for top in ROOTS:
        base = root / top
        for file in sorted(base.rglob("*")) if base.is_dir() else []:
            if file.suffix not in SOURCE_SUFFIXES or not file.is_file() or is_test(file.relative_to(root)):
                continue
            text = file.read_text(encoding="utf-8", errors="replace")
            if not _ANSWERS.search(text) and not _TAKES_NOTIFICATION.search(text):
                continue
            rel = file.relative_to(root).as_posix()
            if rel == TABLE:
                continue
            problems.extend(f"{rel}:{number}: {line}" for number, line in comparisons(text))
    return problems


def main(argv=None):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("root", nargs="?", default=pathlib.Path(__file__).resolve().parents[2], type=pathlib.Path)
    args = parser.parse_args(argv)
    problems = scan(args.root)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} notification names compared by hand: answer them through a NotificationTable "
              "(platform/mvc/NotificationTable.h)", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
