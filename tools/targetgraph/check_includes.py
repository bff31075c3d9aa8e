#!/usr/bin/env python3
"""Fails when a file of ours includes a header that its target cannot see.

A target sees its own headers, those of the targets it links (publicly or
not) and, through each of those, what that one exposes: the targets it links
publicly, and theirs in turn. What a target links privately stays its own.
An include in angle brackets that finds one of our headers counts as well.
An include of a header of any other target runs upward (into a target that
links the includer, a cycle the link graph does not show), sideways (into a
target neither links the other) or behind a private link (into a target the
includer reaches only through another's private link, which it should link
itself); all fail, named by file and line.

Each file is mapped to its target from CMake's file API (the codemodel's
sources, generated files included); a header no target lists belongs to the
target that lists the source of the same name beside it. A header that
belongs to no target fails too: nothing says who may include it. The link
graph is the one `cmake --graphviz` writes (it holds the link edges of
header-only targets too, which the codemodel leaves out, and draws each
link's kind: solid public, dotted private, dashed interface).

usage: check_includes.py BUILD_DIR GRAPHVIZ_FILE
The build directory must have been configured with the codemodel query
(BUILD_DIR/.cmake/api/v1/query/codemodel-v2).
"""

import glob
import json
import os
import re
import sys

import check_cycles

_INCLUDE = re.compile(r'^\s*#\s*include\s*(?:"([^"]+)"|<([^>]+)>)')
_HEADER_SUFFIXES = (".h", ".hpp")
_SOURCE_SUFFIXES = (".cpp", ".cc", ".cxx")


class Model:
    """Targets with their files and include paths, read from the codemodel."""

    def __init__(self, source_dir, build_dir):
        self.source_dir = os.path.realpath(source_dir)
        self.build_dir = os.path.realpath(build_dir)
        self.files = {}  # target -> [absolute paths]
        self.include_dirs = {}  # target -> [absolute directories]
        self.types = {}  # target -> CMake's type, such as STATIC_LIBRARY

    def add(self, target, files, include_dirs=(), kind=None):
        if kind:
            self.types[target] = kind
        self.files.setdefault(target, []).extend(os.path.realpath(f) for f in files)
        self.include_dirs.setdefault(target, []).extend(os.path.realpath(d) for d in include_dirs)

    def is_ours(self, path):
        # Our tree and what the build generates from it; not the build's own
        # bookkeeping (moc and rcc output).
        parts = path.split(os.sep)
        if any(p.endswith("_autogen") or p in (".rcc", "CMakeFiles") for p in parts):
            return False
        return path.startswith(self.source_dir + os.sep) or path.startswith(self.build_dir + os.sep)


def read_codemodel(build_dir):
    reply = os.path.join(build_dir, ".cmake", "api", "v1", "reply")
    indexes = sorted(glob.glob(os.path.join(reply, "index-*.json")))
    if not indexes:
        raise FileNotFoundError(f"{reply}: no file API reply (configure with the codemodel-v2 query)")
    with open(indexes[-1], encoding="utf-8") as f:
        index = json.load(f)
    codemodel_file = index["reply"]["codemodel-v2"]["jsonFile"]
    with open(os.path.join(reply, codemodel_file), encoding="utf-8") as f:
        codemodel = json.load(f)
    model = Model(codemodel["paths"]["source"], codemodel["paths"]["build"])
    for target_ref in codemodel["configurations"][0]["targets"]:
        with open(os.path.join(reply, target_ref["jsonFile"]), encoding="utf-8") as f:
            target = json.load(f)
        files = [os.path.join(model.source_dir, s["path"]) for s in target.get("sources", [])]
        include_dirs = [i["path"] for g in target.get("compileGroups", []) for i in g.get("includes", [])]
        model.add(target["name"], files, include_dirs, target.get("type"))
    return model


def owners(model):
    """{file: {targets that list it}}, unlisted headers given to their source's target."""
    owner = {}
    for target, files in model.files.items():
        for f in files:
            owner.setdefault(f, set()).add(target)
    for f, targets in list(owner.items()):
        stem, suffix = os.path.splitext(f)
        if suffix in _SOURCE_SUFFIXES:
            for header_suffix in _HEADER_SUFFIXES:
                owner.setdefault(stem + header_suffix, set(targets))
    return owner


def closures(graph):
    """{target: targets it links, directly or not, itself included}."""
    done = {}

    def visit(target, path):
        if target in done:
            return done[target]
        seen = {target}
        for dependency in graph.get(target, ()):
            if dependency not in path:
                seen |= visit(dependency, path | {dependency})
        done[target] = seen
        return seen

    for target in graph:
        visit(target, {target})
    return done


def exposed(links):
    """{target: the targets a consumer of it sees, itself included}: it and,
    transitively, what it links publicly (or, header-only, at all)."""
    done = {}

    def visit(target, path):
        if target in done:
            return done[target]
        seen = {target}
        for dependency, kind in links.get(target, {}).items():
            if kind != "private" and dependency not in path:
                seen |= visit(dependency, path | {dependency})
        done[target] = seen
        return seen

    for target in links:
        visit(target, {target})
    return done


def visibility(links):
    """{target: the targets whose headers its files may include}."""
    through = exposed(links)
    return {target: {target}.union(*(through.get(d, {d}) for d in deps)) for target, deps in links.items()}


def resolve(owner, includer, name, include_dirs, quoted=True):
    # A generated header a target lists counts before the build has made it;
    # an include in angle brackets is not looked for beside its includer.
    for directory in ([os.path.dirname(includer)] if quoted else []) + include_dirs:
        candidate = os.path.realpath(os.path.join(directory, name))
        if os.path.isfile(candidate) or candidate in owner:
            return candidate
    return None


def check(model, links):
    """The faults, as (file, line, message), sorted. links: {target:
    {dependency: "public", "private" or "interface"}}."""
    owner = owners(model)
    graph = {target: list(deps) for target, deps in links.items()}
    closure = closures(graph)
    sees = visibility(links)
    # Header-only targets have no compile flags: they see the include paths
    # every target of ours uses.
    common_dirs = sorted({d for dirs in model.include_dirs.values() for d in dirs if model.is_ours(d + os.sep)})
    # Headers that only their source's name places are checked too.
    files_of = {}
    for f, targets in owner.items():
        for target in targets:
            files_of.setdefault(target, []).append(f)
    faults = set()
    for target, files in sorted(files_of.items()):
        include_dirs = [d for d in model.include_dirs[target]] or common_dirs
        visible = sees.get(target, {target})
        for includer in sorted(files):
            if not model.is_ours(includer) or not includer.endswith(_HEADER_SUFFIXES + _SOURCE_SUFFIXES):
                continue
            try:
                with open(includer, encoding="utf-8") as f:
                    lines = f.readlines()
            except FileNotFoundError:
                continue  # generated later in the build
            for number, line in enumerate(lines, 1):
                match = _INCLUDE.match(line)
                if not match:
                    continue
                quoted = match.group(1) is not None
                name = match.group(1) if quoted else match.group(2)
                written = f'"{name}"' if quoted else f"<{name}>"
                header = resolve(owner, includer, name, include_dirs, quoted)
                if header is None or not model.is_ours(header):
                    continue
                where = os.path.relpath(includer, model.source_dir)
                header_targets = owner.get(header)
                if not header_targets:
                    faults.add((where, number, f"includes {written}, which no target lists ({target})"))
                    continue
                if header_targets & visible:
                    continue
                names = ", ".join(sorted(header_targets))
                if header_targets & closure.get(target, set()):
                    hiding = sorted(t for t in visible if t != target and any(
                        kind == "private" and header_targets & closure.get(d, set())
                        for d, kind in links.get(t, {}).items()))
                    hidden = f"behind {hiding[0]}'s private link" if hiding else "behind a private link"
                    faults.add((where, number, f"includes {written} of {names}, {hidden}, from {target}"))
                    continue
                upward = any(target in closure.get(t, ()) for t in header_targets)
                kind = "upward" if upward else "sideways"
                faults.add((where, number, f"includes {written} of {names}, {kind} from {target}"))
    return sorted(faults)


def main(argv):
    if len(argv) != 3:
        print("usage: check_includes.py BUILD_DIR GRAPHVIZ_FILE", file=sys.stderr)
        return 2
    try:
        model = read_codemodel(argv[1])
    except FileNotFoundError as error:
        print(error, file=sys.stderr)
        return 2
    with open(argv[2], encoding="utf-8") as f:
        links = check_cycles.parse_links(f.read())
    own = {target: {d: kind for d, kind in deps.items() if check_cycles.is_own(d)}
           for target, deps in links.items() if check_cycles.is_own(target)}
    faults = check(model, own)
    for where, number, message in faults:
        print(f"{where}:{number}: {message}", file=sys.stderr)
    if faults:
        print(f"{len(faults)} includes reach outside what their target sees", file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
