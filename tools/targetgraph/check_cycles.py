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
_EDGE = re.compile(r'^\s*"(node\d+)"\s*->\s*"(node\d+)"')


def parse(text):
    """The graph as {target: [targets it depends on]}, own targets only."""
    labels = {}
    edges = []
    for line in text.splitlines():
        edge = _EDGE.match(line)
        if edge:
            edges.append(edge.groups())
            continue
        node = _NODE.match(line)
        if node:
            labels[node.group(1)] = node.group(2).replace('\\"', '"')
    own = {node: label for node, label in labels.items() if is_own(label)}
    graph = {label: [] for label in own.values()}
    for source, target in edges:
        if source in own and target in own and own[target] not in graph[own[source]]:
            graph[own[source]].append(own[target])
    return graph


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
