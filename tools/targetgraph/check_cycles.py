#!/usr/bin/env python3
"""Fails when the project's CMake targets depend on each other in a cycle.

Reads the graph that `cmake --graphviz=FILE BUILD_DIR` writes and looks for a
cycle among the project's own targets (imported ones such as Qt6::Core are
left out). Prints the first cycle found, as target -> target -> ..., and exits
with 1; prints nothing and exits with 0 when the graph is a tree or a DAG.
"""

import re
import sys

_NODE = re.compile(r'^\s*"(node\d+)"\s*\[\s*label\s*=\s*"((?:[^"\\]|\\.)*)"')
_EDGE = re.compile(r'^\s*"(node\d+)"\s*->\s*"(node\d+)"\s*(?:\[\s*style\s*=\s*(\w+))?')
_SHAPE = re.compile(r'\bshape\s*=\s*(\w+)')
# How CMake draws a link: solid for PUBLIC, dotted for PRIVATE, dashed for
# INTERFACE (a header-only target's, or one only its consumers link).
_KINDS = {None: "public", "solid": "public", "dotted": "private", "dashed": "interface"}


def parse_links(text):
    """{target: {dependency: kind}} for every linked target, imported ones
    too (Qt::X read as its Qt6::X); executables (moc, rcc) are no links."""
    labels = {}
    executables = set()
    edges = []
    for line in text.splitlines():
        edge = _EDGE.match(line)
        if edge:
            edges.append(edge.groups())
            continue
        node = _NODE.match(line)
        if node:
            label = node.group(2).replace('\\"', '"')
            if label.startswith("Qt::"):
                label = "Qt6::" + label[len("Qt::"):]
            labels[node.group(1)] = label
            shape = _SHAPE.search(line)
            if shape and shape.group(1) == "egg":
                executables.add(node.group(1))
    graph = {label: {} for label in labels.values()}
    for source, target, style in edges:
        if source not in labels or target not in labels or target in executables:
            continue
        kinds = graph[labels[source]]
        kind = _KINDS.get(style, "public")
        # A target linked both ways is linked publicly.
        if kinds.get(labels[target]) != "public":
            kinds[labels[target]] = kind
    return graph


def parse(text):
    """The graph as {target: [targets it depends on]}, own targets only."""
    links = parse_links(text)
    return {target: [d for d in deps if is_own(d)] for target, deps in links.items() if is_own(target)}


def is_own(label):
    # Imported targets carry a namespace; plain linker items are flags or paths.
    return "::" not in label and not label.startswith("-") and "/" not in label


def find_cycle(graph):
    """One cycle as a list of targets whose last one is its first, or None."""
    state = {}  # absent: unseen; 1: on the current path; 2: done
    for root in sorted(graph):
        if root in state:
            continue
        path = [root]
        state[root] = 1
        pending = [iter(sorted(graph[root]))]
        while pending:
            following = next(pending[-1], None)
            if following is None:
                pending.pop()
                state[path.pop()] = 2
                continue
            seen = state.get(following)
            if seen == 1:
                return path[path.index(following):] + [following]
            if seen is None:
                state[following] = 1
                path.append(following)
                pending.append(iter(sorted(graph.get(following, ()))))
    return None


def main(argv):
    if len(argv) != 2:
        print("usage: check_cycles.py GRAPHVIZ_FILE", file=sys.stderr)
        return 2
    with open(argv[1], encoding="utf-8") as f:
        graph = parse(f.read())
    if not graph:
        print(f"{argv[1]}: no targets found", file=sys.stderr)
        return 2
    cycle = find_cycle(graph)
    if cycle:
        print("CMake targets depend on each other in a cycle: " + " -> ".join(cycle), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
