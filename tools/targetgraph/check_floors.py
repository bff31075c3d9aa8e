#!/usr/bin/env python3
"""Fails when a library links one that stands above it.

Reads the floors the build writes (vx-floors.json: each library in the order
CMake defines it, with its floor and the project's libraries it links) and
fails, naming both libraries, when a library links one of a higher floor, or
one of its own floor defined after it, or one that states no floor.

With --readme FILE it also holds the README's floor table (the lines between
"<!-- floors -->" and "<!-- /floors -->") to the floors; --write rewrites
that table from them instead of failing.
"""

import argparse
import json
import sys

BEGIN = "<!-- floors -->"
END = "<!-- /floors -->"


def violations(libraries):
    """The links that break the floors, as messages, in definition order."""
    rank = {}
    for order, library in enumerate(libraries):
        rank[library["name"]] = (library["floor"], order)
    found = []
    for order, library in enumerate(libraries):
        name, floor = library["name"], library["floor"]
        for link in library["links"]:
            if link not in rank:
                if link.startswith("vx_") and not link.endswith("_testsupport") and link != "vx_testmain":
                    found.append(f"{name} (floor {floor}) links {link}, which states no floor")
                continue
            link_floor, link_order = rank[link]
            if link_floor > floor:
                found.append(f"{name} (floor {floor}) links {link}, which stands on floor {link_floor}")
            elif link_floor == floor and link_order > order:
                found.append(f"{name} (floor {floor}) links {link}, defined after it on the same floor")
    return found


def table(libraries, titles):
    """The README's floor table: a row per floor, its title and libraries."""
    floors = {}
    for library in libraries:
        floors.setdefault(library["floor"], []).append(library["name"])
    rows = ["| floor | what stands on it | libraries |", "|---|---|---|"]
    for floor in sorted(floors):
        names = ", ".join(f"`{n}`" for n in sorted(floors[floor]))
        rows.append(f"| {floor} | {titles.get(floor, '')} | {names} |")
    return rows


def titles_of(lines):
    """The floor titles already in the README's table, by floor."""
    titles = {}
    for line in lines:
        cells = [c.strip() for c in line.strip().strip("|").split("|")]
        if len(cells) >= 2 and cells[0].isdigit():
            titles[int(cells[0])] = cells[1]
    return titles


def hold_readme(text, libraries, write):
    """(new text, message): the README with its table from the floors."""
    lines = text.splitlines()
    if BEGIN not in lines or END not in lines:
        return text, f"the README has no floor table between {BEGIN} and {END}"
    begin, end = lines.index(BEGIN), lines.index(END)
    current = lines[begin + 1:end]
    wanted = table(libraries, titles_of(current))
    if current == wanted:
        return text, None
    new = "\n".join(lines[:begin + 1] + wanted + lines[end:]) + ("\n" if text.endswith("\n") else "")
    missing = sorted(set(titles_of(wanted)) - {f for f, t in titles_of(current).items() if t})
    if write:
        return new, None
    message = "the README's floor table differs from the floors (run with --write)"
    if missing:
        message += "; floors without a title: " + ", ".join(map(str, missing))
    return text, message


def main(argv):
    parser = argparse.ArgumentParser()
    parser.add_argument("floors")
    parser.add_argument("--readme")
    parser.add_argument("--write", action="store_true")
    args = parser.parse_args(argv)
    with open(args.floors, encoding="utf-8") as f:
        libraries = json.load(f)
    failed = False
    for message in violations(libraries):
        print(message)
        failed = True
    if args.readme:
        with open(args.readme, encoding="utf-8") as f:
            text = f.read()
        new, message = hold_readme(text, libraries, args.write)
        if message:
            print(f"{args.readme}: {message}")
            failed = True
        elif new != text:
            with open(args.readme, "w", encoding="utf-8") as f:
                f.write(new)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
