#!/usr/bin/env python3
"""Fails when a library links a dependency publicly that its headers do not
expose, or privately one that they do.

A library's headers are what its consumers include, so a dependency whose
headers they include (or the one dependency through which the library reaches
the target of an included header) must be linked publicly, and every other
one privately: its consumers then see only what they would see anyway by
including its headers. Qt's modules follow the same rule, a module being
exposed when a header includes one of its headers (<QWidget> and
<QtWidgets/QWidget> alike). Other imported libraries are not judged.

A header that includes one of a target its library reaches through several
dependencies, none of which links it publicly, fails too: the library should
link that target itself. A library with no headers of its own is a bundle of
links (the tests' main) and is not judged; nor is test support (a
*_testsupport library), which only tests link and which hands its fakes'
whole world on to them; nor are header-only and executable targets, whose
links are all of one kind.

Targets and their files come from CMake's file API, as for the include
check, the links and their kinds from `cmake --graphviz`.

usage: check_links.py BUILD_DIR GRAPHVIZ_FILE
"""

import os
import re
import sys

import check_cycles
import check_includes

_QT_MODULE = re.compile(r"^Qt(\w+)$")
# The library whose precompiled header every target reuses: CMake links it
# for the reuse, no list of ours does.
_PCH = "vx_pch"
_LINKABLE = ("STATIC_LIBRARY", "SHARED_LIBRARY", "INTERFACE_LIBRARY", "OBJECT_LIBRARY")


def judged(dependency):
    return dependency != _PCH and (check_cycles.is_own(dependency) or dependency.startswith("Qt6::"))


def qt_module(model, name, include_dirs):
    """The Qt6::X target whose header `name` is, or None."""
    for directory in include_dirs:
        candidate = os.path.join(directory, name)
        if not model.is_ours(candidate) and os.path.isfile(candidate):
            found = _QT_MODULE.match(os.path.basename(os.path.dirname(os.path.realpath(candidate))))
            return f"Qt6::{found.group(1)}" if found else None
    return None


def closures(links):
    """{target: every target it links, directly or not, itself included}."""
    return check_includes.closures({target: list(deps) for target, deps in links.items()})


def exposures(model, owner, target, headers):
    """[(header, line, written, {targets})]: what the target's headers include
    of other targets, ours and Qt's; and whether all its headers were read."""
    include_dirs = model.include_dirs.get(target, [])
    found = []
    complete = True
    for header in sorted(headers):
        try:
            with open(header, encoding="utf-8") as f:
                lines = f.readlines()
        except FileNotFoundError:
            complete = False  # generated later in the build
            continue
        for number, line in enumerate(lines, 1):
            match = check_includes._INCLUDE.match(line)
            if not match:
                continue
            quoted = match.group(1) is not None
            name = match.group(1) if quoted else match.group(2)
            written = f'"{name}"' if quoted else f"<{name}>"
            path = check_includes.resolve(owner, header, name, include_dirs, quoted)
            if path is not None and model.is_ours(path):
                targets = owner.get(path, set()) - {target}
                if targets and target not in owner.get(path, set()):
                    found.append((header, number, written, targets))
                continue
            module = qt_module(model, name, include_dirs)
            if module:
                found.append((header, number, written, {module}))
    return found, complete


def check(model, links):
    """The faults, as messages, sorted. links: {target: {dependency: kind}},
    imported targets included."""
    owner = check_includes.owners(model)
    files_of = {}
    for f, targets in owner.items():
        for target in targets:
            files_of.setdefault(target, []).append(f)
    closure = closures(links)
    through = check_includes.exposed(links)
    faults = []
    for target in sorted(links):
        if model.types.get(target) != "STATIC_LIBRARY" or target.endswith("_testsupport"):
            continue
        # Listed, or beside a listed source; generated ones count before the
        # build has made them.
        headers = [f for f in files_of.get(target, ()) if f.endswith(check_includes._HEADER_SUFFIXES)
                   and model.is_ours(f) and (os.path.isfile(f) or f in model.files.get(target, ()))]
        if not headers:
            continue
        direct = {d: kind for d, kind in links[target].items() if d != _PCH}
        needed = {}  # dependency -> the first include that exposes it
        found, complete = exposures(model, owner, target, headers)
        for header, number, written, targets in found:
            where = f"{os.path.relpath(header, model.source_dir)}:{number}"
            linked = sorted(targets & set(direct))
            reaching = linked or sorted(d for d in direct if targets & closure.get(d, {d}))
            if len(reaching) > 1 and not linked:
                public = [d for d in reaching if direct[d] == "public" and targets & through.get(d, {d})]
                if public:
                    reaching = public
                else:
                    names = ", ".join(sorted(targets))
                    faults.append(f"{target}: {where} includes {written} of {names}, reached through "
                                  f"{', '.join(reaching)}: link {names} itself")
                    continue
            for dependency in reaching:
                needed.setdefault(dependency, (where, written, targets))
        for dependency, kind in sorted(direct.items()):
            # A module loaded at run time is built first, never linked.
            if not judged(dependency) or model.types.get(dependency, "STATIC_LIBRARY") not in _LINKABLE:
                continue
            # What a header the build has not yet generated includes is
            # unknown: its library's public links stand until it is there.
            if kind == "public" and dependency not in needed and complete:
                faults.append(f"{target} links {dependency} publicly, but none of its headers includes its headers")
            elif kind == "private" and dependency in needed:
                where, written, targets = needed[dependency]
                of = "" if dependency in targets else f" of {', '.join(sorted(targets))}"
                faults.append(f"{target} links {dependency} privately, but {where} includes {written}{of}")
    return sorted(faults)


def main(argv):
    if len(argv) != 3:
        print("usage: check_links.py BUILD_DIR GRAPHVIZ_FILE", file=sys.stderr)
        return 2
    try:
        model = check_includes.read_codemodel(argv[1])
    except FileNotFoundError as error:
        print(error, file=sys.stderr)
        return 2
    with open(argv[2], encoding="utf-8") as f:
        links = check_cycles.parse_links(f.read())
    faults = check(model, links)
    for fault in faults:
        print(fault, file=sys.stderr)
    if faults:
        print(f"{len(faults)} links are of the wrong kind", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
